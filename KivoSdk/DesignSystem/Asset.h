#pragma once

#include "KivoSdk/DesignSystem/Appearance.h"

#include <QColor>
#include <QPixmap>
#include <QStringView>

#include <optional>

namespace kivo {

/// A colour of the bundle's palette. One without a name is clear, and so is one that the bundle lacks.
struct ColorAsset {
    QStringView name;

    QColor color(Appearance appearance) const;
    QColor color(const QWidget* widget) const { return color(appearanceOf(widget)); }

    bool operator==(const ColorAsset&) const = default;
};

/// A vector image of the bundle. One without a name draws nothing, and so does one that the bundle lacks.
struct ImageAsset {
    QStringView name;

    /// The size that it was drawn for, in points.
    QSizeF size() const;

    /// Rendered for exactly this many pixels, and cached. A tint replaces every colour and keeps the shape.
    QPixmap pixmap(QSize pixels, Appearance appearance, std::optional<ColorAsset> tint = {}) const;

    /// Stretches the image over `target`, sharp at the widget's pixel ratio.
    void paint(QPainter& painter, const QRectF& target, const QWidget* widget,
               std::optional<ColorAsset> tint = {}) const;

    bool operator==(const ImageAsset&) const = default;
};

/// `greenPrimary` is for fills and `greenText` for texts and tints: in the dark no one green suits both.
namespace Asset::Palette {
inline constexpr ColorAsset clear{};
inline constexpr ColorAsset blackPrimory{u"Palette/Black_primory"};
inline constexpr ColorAsset dividerThin{u"Palette/DividerThin"};
inline constexpr ColorAsset grayDisabled{u"Palette/Gray_disabled"};
inline constexpr ColorAsset grayLight{u"Palette/GrayLight"};
inline constexpr ColorAsset grayPrimary{u"Palette/Gray_primary"};
inline constexpr ColorAsset greenPrimary{u"Palette/Green_primary"};
inline constexpr ColorAsset greenText{u"Palette/Green_text"};
inline constexpr ColorAsset mainBlack{u"Palette/MainBlack"};
inline constexpr ColorAsset orange{u"Palette/Orange"};
inline constexpr ColorAsset red{u"Palette/Red"};
inline constexpr ColorAsset secondGrayDisabled{u"Palette/Second_Gray_disabled"};
inline constexpr ColorAsset white{u"Palette/White"};
inline constexpr ColorAsset whiteAlways{u"Palette/White_always"};
} // namespace Asset::Palette

namespace Asset::Image {
inline constexpr ImageAsset arrow{u"Image/Arrow"};
inline constexpr ImageAsset background{u"Image/background"};
inline constexpr ImageAsset cart{u"Image/Cart"};
inline constexpr ImageAsset checkAgreement{u"Image/Check_agreement"};
inline constexpr ImageAsset checkAgreementSelected{u"Image/Check_agreement_selected"};
inline constexpr ImageAsset closeButton{u"Image/closeButton"};
inline constexpr ImageAsset cross{u"Image/cross"};
inline constexpr ImageAsset errorBackground{u"Image/error_background"};
inline constexpr ImageAsset failureState{u"Image/failure_state"};
inline constexpr ImageAsset female{u"Image/Female"};
inline constexpr ImageAsset info{u"Image/info"};
inline constexpr ImageAsset kwtv{u"Image/kwtv"};
inline constexpr ImageAsset logoClear{u"Image/Logo_clear"};
inline constexpr ImageAsset male{u"Image/Male"};
inline constexpr ImageAsset neutral{u"Image/Neutral"};
inline constexpr ImageAsset question{u"Image/question"};
inline constexpr ImageAsset share{u"Image/share"};
inline constexpr ImageAsset stick{u"Image/Stick"};
inline constexpr ImageAsset stockCard{u"Image/StockCard"};
inline constexpr ImageAsset successNew{u"Image/Success.new"};
inline constexpr ImageAsset tavro{u"Image/Tavro"};
inline constexpr ImageAsset user{u"Image/User"};
} // namespace Asset::Image

} // namespace kivo
