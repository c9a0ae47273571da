#pragma once

#include <QFont>
#include <QStringView>

#include <array>

namespace kivo {

/// One face of the SDK's typeface: a font file of the bundle.
struct FontConvertible {
    QStringView path;
    QFont::Weight weight;

    /// Makes the face known to this process, once. A missing file is passed over.
    void register_() const;

    /// The size is in points of the layout, whatever the screen's resolution. Without the face's file this is
    /// the system's font of the same size and weight.
    QFont font(int size) const;
};

namespace FontFamily {

namespace KWSansDisplay {
inline constexpr FontConvertible semibold{u"Fonts/KW Sans Display Semibold.otf", QFont::DemiBold};
}

namespace KWSansText {
inline constexpr FontConvertible medium{u"Fonts/KW Sans Text Medium.otf", QFont::Medium};
inline constexpr FontConvertible regular{u"Fonts/KW Sans Text.otf", QFont::Normal};
inline constexpr FontConvertible semibold{u"Fonts/KW Sans Text Semibold.otf", QFont::DemiBold};
} // namespace KWSansText

inline constexpr std::array allCustomFonts{KWSansDisplay::semibold, KWSansText::medium, KWSansText::regular,
                                           KWSansText::semibold};

/// Does nothing before the application exists: a face is also registered when it is first used.
void registerAllCustomFonts();

} // namespace FontFamily

/// A face at a size. It serves wherever a `QFont` is wanted.
struct Font {
    FontConvertible face;
    int size;

    operator QFont() const { return face.font(size); }
};

namespace Fonts {
inline constexpr Font textSemibold32{FontFamily::KWSansText::semibold, 32};
inline constexpr Font textSemibold30{FontFamily::KWSansText::semibold, 30};
inline constexpr Font textSemibold24{FontFamily::KWSansText::semibold, 24};
inline constexpr Font textSemibold20{FontFamily::KWSansText::semibold, 20};
inline constexpr Font textSemibold16{FontFamily::KWSansText::semibold, 16};
inline constexpr Font textMedium17{FontFamily::KWSansText::medium, 17};
inline constexpr Font textMedium16{FontFamily::KWSansText::medium, 16};
inline constexpr Font textMedium15{FontFamily::KWSansText::medium, 15};
inline constexpr Font textMedium14{FontFamily::KWSansText::medium, 14};
inline constexpr Font textMedium13{FontFamily::KWSansText::medium, 13};
inline constexpr Font textMedium12{FontFamily::KWSansText::medium, 12};
inline constexpr Font textRegular15{FontFamily::KWSansText::regular, 15};
inline constexpr Font textRegular13{FontFamily::KWSansText::regular, 13};
} // namespace Fonts

} // namespace kivo
