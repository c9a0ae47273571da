#pragma once

#include <QStringList>

namespace kivo {

/// The fonts as they are when the provider is made. Sizes are points.
class FPFontInfoProvider final {
public:
    FPFontInfoProvider();

    QString getFontsNumber() const { return QString::number(m_faceCount); }
    QString getAllAvaliableFontsAndItsHash() const { return m_facesHash; }
    /// The face that the system font is drawn with, one of those of its family.
    QString getSystemFontName() const { return m_systemFontName; }

    QStringList getFontFamilyNames() const;

    /// The faces of the system font's family.
    QStringList getFontNamesForFamilyName() const;

    double getButtonFontSize() const;
    double getLabelFontSize() const;
    double getSmallSystermFontSize() const;
    double getSystemFontSize() const;

private:
    QString m_systemFamily;
    QString m_systemFontName;
    qsizetype m_faceCount = 0;
    QString m_facesHash;
};

} // namespace kivo
