#include "KivoSdk/DesignSystem/Fonts.h"

#include "KivoSdk/Resources/SdkBundle.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <map>

namespace kivo {

namespace {

/// Registers the face at the first call. Empty when its file cannot be used.
const QStringList& familiesOf(const FontConvertible& face)
{
    static std::map<QStringView, QStringList> families;
    const auto [entry, isNew] = families.try_emplace(face.path);
    if (isNew) {
        if (const auto path = sdkBundle().resourcePath(face.path.toString()))
            entry->second = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(*path));
    }
    return entry->second;
}

} // namespace

void FontConvertible::register_() const
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        familiesOf(*this);
}

QFont FontConvertible::font(int size) const
{
    const auto& families = familiesOf(*this);
    QFont font(families.isEmpty() ? QGuiApplication::font().family() : families.first(), -1, weight);
    font.setPixelSize(size);
    // Text keeps its width at every pixel ratio, and its look while it fades.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

void FontFamily::registerAllCustomFonts()
{
    for (const auto& face : allCustomFonts)
        face.register_();
}

} // namespace kivo
