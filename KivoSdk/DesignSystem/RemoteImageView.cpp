/*
 * Shows a moving shimmer over a plain plate while a picture is fetched by its address. The
 * download and the animation are members, so imageWillBeSet can end both, and paintEvent falls
 * back to the base class once the animation has stopped.
 */
#include "KivoSdk/DesignSystem/RemoteImageView.h"

#include "KivoSdk/DesignSystem/Painting.h"

#include <QLinearGradient>

#include <algorithm>

using namespace std::chrono_literals;

namespace kivo {

namespace {

constexpr auto shimmerPeriod = 1200ms;
constexpr double plateCornerRadius = 5;
constexpr QColor lightPlate(224, 224, 224);
constexpr QColor darkPlate(48, 48, 48);

/// A band as wide as the view, which passes from beyond its left edge to beyond its right.
QLinearGradient band(QColor color, int width, double progress)
{
    // For a width of 100 the band starts at -100, 0 and 100 as progress goes 0, 0.5, 1. It is out
    // of sight at both ends, so the loop has no visible jump.
    const double start = (2 * progress - 1) * width;
    QLinearGradient gradient(start, 0, start + width, 0);
    color.setAlphaF(0.3F);
    gradient.setColorAt(0, color);
    gradient.setColorAt(1, color);
    color.setAlphaF(0.6F);
    gradient.setColorAt(0.5, color);
    return gradient;
}

} // namespace

void RemoteImageView::setImageFrom(const std::optional<QString>& url, ImageAsset placeholder, Shimmer shimmer)
{
    // Clearing goes first: imageWillBeSet would end a shimmer or download already started.
    setImage({});
    if (shimmer == Shimmer::shown) {
        m_shimmer.loop(this, shimmerPeriod, [this](double progress) {
            m_shimmerProgress = progress;
            update();
        });
        update();
    }
    m_download = ImageDownloader::shared().downloadImage(
        url, placeholder.name.toString(), [this, placeholder](const QImage& image) {
            image.isNull() ? setImage(placeholder) : setPicture(image);
        });
}

void RemoteImageView::imageWillBeSet()
{
    m_download.reset();
    // Asked before the stop, after which isShimmering is false and no repaint would be requested.
    if (isShimmering())
        update();
    m_shimmer.stop();
}

void RemoteImageView::paintEvent(QPaintEvent* event)
{
    if (!isShimmering()) {
        ImageView::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const double radius = std::max(cornerRadius(), plateCornerRadius);
    fillRounded(painter, rect(), radius, appearanceOf(this) == Appearance::dark ? darkPlate : lightPlate);
    fillRounded(painter, rect(), radius,
                band(Asset::Palette::grayDisabled.color(this), width(), m_shimmerProgress));
}

} // namespace kivo
