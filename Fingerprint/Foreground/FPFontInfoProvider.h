#pragma once

#include <QStringList>

namespace kivo {

/// The fonts as they are when the provider is made. Sizes are points.
class FPFontInfoProvider final {
public:
    FPFontInfoProvider();

    QString getFontsNumber() const { return QString::number(m_faceCount); }
    QString getAllAvaliableFontsAndItsHash() const { return m_facesHash; }
    QString getSystemFontName() const { return m_systemFamily; }

    QStringList getFontFamilyNames() const;

    /// The faces of the system font's family.
    QStringList getFontNamesForFamilyName() const;

    double getButtonFontSize() const;
    double getLabelFontSize() const;
    double getSmallSystermFontSize() const;
    double getSystemFontSize() const;

private:
    QString m_systemFamily;
    qsizetype m_faceCount = 0;
    QString m_facesHash;
};

} // namespace kivo
