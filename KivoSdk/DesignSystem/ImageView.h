#pragma once

#include "KivoSdk/DesignSystem/Asset.h"
#include "Platform/View/View.h"

#include <QImage>

#include <optional>

namespace kivo {

/// Shows an image of the bundle or a picture. Its size hint is the image's own size.
class ImageView : public View {
    Q_OBJECT

public:
    /// `fit` shows the whole image, centred. The others make a backdrop, which asks for no room of its own:
    /// `stretch` covers the view, and `fitWidth` hangs from its top in the image's proportions.
    enum class ContentMode { fit, stretch, fitWidth };

    explicit ImageView(ImageAsset image = {}, ContentMode mode = ContentMode::fit);

    ImageAsset image() const { return m_image; }
    const QImage& picture() const { return m_picture; }

    void setImage(ImageAsset image);
    void setPicture(const QImage& picture);

    /// Draws an image of the bundle as a shape of this colour.
    void setTint(std::optional<ColorAsset> tint);

    /// Rounds the corners of a picture.
    void setCornerRadius(double radius);
    double cornerRadius() const { return m_cornerRadius; }

    QSize sizeHint() const override;

protected:
    virtual void imageWillBeSet() {}

    void paintEvent(QPaintEvent* event) override;

private:
    void display(ImageAsset image, const QImage& picture);
    QSizeF naturalSize() const;
    QRectF target() const;
    void paintPicture(QPainter& painter);

    ImageAsset m_image;
    QImage m_picture;
    QPixmap m_scaledPicture;
    ContentMode m_mode;
    std::optional<ColorAsset> m_tint;
    double m_cornerRadius = 0;
};

} // namespace kivo
