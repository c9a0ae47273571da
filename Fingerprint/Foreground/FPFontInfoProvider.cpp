#include "Fingerprint/Foreground/FPFontInfoProvider.h"

#include "VardoCore/VDCrypto.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

namespace kivo {

namespace {

/// A font's name is its family's followed by its style's, as the font database lists them.
QString faceName(const QString& family, const QString& style)
{
    return style.isEmpty() ? family : family + u' ' + style;
}

QStringList faceNames(const QString& family)
{
    QStringList names;
    for (const auto& style : QFontDatabase::styles(family))
        names << faceName(family, style);
    return names;
}

double pointSize(const QFont& font)
{
    // A font that was given in pixels has a size in points only once it has been matched.
    return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
}

} // namespace

FPFontInfoProvider::FPFontInfoProvider()
{
    const QFontInfo systemFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    m_systemFamily = systemFont.family();
    m_systemFontName = faceName(m_systemFamily, systemFont.styleName());

    QString faces;
    for (const auto& family : QFontDatabase::families()) {
        const auto names = faceNames(family);
        m_faceCount += names.size();
        faces += names.join(u' ') + u' ';
    }
    m_facesHash = VDCrypto::md5FromString(faces);
}

QStringList FPFontInfoProvider::getFontFamilyNames() const
{
    return QFontDatabase::families();
}

QStringList FPFontInfoProvider::getFontNamesForFamilyName() const
{
    return faceNames(m_systemFamily);
}

double FPFontInfoProvider::getButtonFontSize() const
{
    return pointSize(QApplication::font("QPushButton"));
}

double FPFontInfoProvider::getLabelFontSize() const
{
    return pointSize(QApplication::font("QLabel"));
}

double FPFontInfoProvider::getSmallSystermFontSize() const
{
    return pointSize(QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont));
}

double FPFontInfoProvider::getSystemFontSize() const
{
    return pointSize(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}

} // namespace kivo
