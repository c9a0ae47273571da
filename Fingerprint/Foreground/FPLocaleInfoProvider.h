#pragma once

#include <QStringList>

namespace kivo::FPLocaleInfoProvider {

QStringList getAvailableLocaleIdentifiers();

/// Language tags, the most preferred first.
QStringList getPreferredLanguages();

QString getSystemLocale();

} // namespace kivo::FPLocaleInfoProvider
