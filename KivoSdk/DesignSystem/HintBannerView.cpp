#include "KivoSdk/DesignSystem/HintBannerView.h"

#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/DesignSystem/Painting.h"
#include "Platform/View/Placement.h"

namespace kivo {

namespace {

constexpr int padding = 16;
constexpr int iconSize = 24;
constexpr int iconGap = 12;
/// Two lines in a phone's column; the narrowest window needs a third for the same note, which must not be
/// cut.
constexpr int maximumLines = 3;

} // namespace

HintBannerView::HintBannerView(const QString& text)
    : PanelView(Asset::Palette::clear, standardCornerRadius)
{
    setBorder(Asset::Palette::dividerThin, 1);
    place(new Label({.font = Fonts::textMedium13, .lines = maximumLines}, text), this)
        .pinEdges({padding + iconSize + iconGap, padding, padding, padding})
        .height(iconSize, Relation::greaterThanOrEqual);
}

void HintBannerView::paintEvent(QPaintEvent* event)
{
    PanelView::paintEvent(event);

    QPainter painter(this);
    const auto tint =
        appearanceOf(this) == Appearance::dark ? std::optional(Asset::Palette::whiteAlways) : std::nullopt;
    Asset::Image::info.paint(painter, QRectF(padding, padding, iconSize, iconSize), this, tint);
}

} // namespace kivo
