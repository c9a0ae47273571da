#include "KivoSdk/DesignSystem/ImageView.h"

#include "KivoSdk/DesignSystem/Painting.h"

#include <QtMath>

#include <utility>

namespace kivo {

ImageView::ImageView(ImageAsset image, ContentMode mode)
    : m_image(image)
    , m_mode(mode)
{
    setAccessibleRole(QAccessible::Graphic);
}

void ImageView::setImage(ImageAsset image)
{
    display(image, {});
}

void ImageView::setPicture(const QImage& picture)
{
    display({}, picture);
}

void ImageView::setTint(std::optional<ColorAsset> tint)
{
    if (std::exchange(m_tint, tint) != tint)
        update();
}

void ImageView::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    m_scaledPicture = {};
    update();
}

QSize ImageView::sizeHint() const
{
    if (m_mode != ContentMode::fit)
        return {0, 0};
    return {qCeil(naturalSize().width()), qCeil(naturalSize().height())};
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_picture.isNull())
        paintPicture(painter);
    else if (!naturalSize().isEmpty())
        m_image.paint(painter, target(), this, m_tint);
}

void ImageView::display(ImageAsset image, const QImage& picture)
{
    imageWillBeSet();
    if (image == m_image && picture.cacheKey() == m_picture.cacheKey())
        return;
    m_image = image;
    m_picture = picture;
    m_scaledPicture = {};
    updateGeometry();
    update();
}

QSizeF ImageView::naturalSize() const
{
    return m_picture.isNull() ? m_image.size() : m_picture.deviceIndependentSize();
}

QRectF ImageView::target() const
{
    QRectF target = rect();
    if (m_mode == ContentMode::fitWidth) {
        target.setHeight(width() * naturalSize().height() / naturalSize().width());
    } else if (m_mode == ContentMode::fit) {
        target.setSize(naturalSize().scaled(size(), Qt::KeepAspectRatio));
        target.moveCenter(QRectF(rect()).center());
    }
    return target;
}

void ImageView::paintPicture(QPainter& painter)
{
    const auto pixels = (target().size() * devicePixelRatioF()).toSize();
    if (pixels.isEmpty())
        return;

    if (m_scaledPicture.size() != pixels) {
        auto scaled = m_picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(1);
        m_scaledPicture = QPixmap(pixels);
        m_scaledPicture.fill(Qt::transparent);
        QPainter rounding(&m_scaledPicture);
        fillRounded(rounding, m_scaledPicture.rect(), m_cornerRadius * devicePixelRatioF(), scaled);
    }
    painter.drawPixmap(target(), m_scaledPicture, m_scaledPicture.rect());
}

} // namespace kivo
