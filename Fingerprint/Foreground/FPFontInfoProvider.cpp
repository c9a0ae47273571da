#include "Fingerprint/Foreground/FPFontInfoProvider.h"

#include "VardoCore/VDCrypto.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

namespace kivo {

namespace {

QStringList faceNames(const QString& family)
{
    QStringList names;
    for (const auto& style : QFontDatabase::styles(family))
        names << family + u' ' + style;
    return names;
}

double pointSize(const QFont& font)
{
    // A font that was given in pixels has a size in points only once it has been matched.
    return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
}

} // namespace

FPFontInfoProvider::FPFontInfoProvider()
    : m_systemFamily(QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family())
{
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
