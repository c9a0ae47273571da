#include "Fingerprint/Foreground/FPLocaleInfoProvider.h"

#include <QLocale>

namespace kivo::FPLocaleInfoProvider {

QStringList getAvailableLocaleIdentifiers()
{
    QStringList identifiers;
    for (const auto& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
        identifiers << locale.name();
    identifiers.removeDuplicates();
    return identifiers;
}

QStringList getPreferredLanguages()
{
    return QLocale::system().uiLanguages();
}

QString getSystemLocale()
{
    return QLocale::system().name();
}

} // namespace kivo::FPLocaleInfoProvider
