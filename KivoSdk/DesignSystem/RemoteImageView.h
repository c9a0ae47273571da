#pragma once

#include "KivoSdk/DesignSystem/ImageView.h"
#include "KivoSdk/Network/ImageDownloader.h"
#include "Platform/View/Animation.h"

#include <optional>

namespace kivo {

/// An image view that can also load a picture by its address. Give it a size: pictures come in any.
class RemoteImageView final : public ImageView {
    Q_OBJECT

public:
    enum class Shimmer { shown, hidden };

    using ImageView::ImageView;

    /// Shimmers until the picture has come, and shows the placeholder if there is none to be had. Whatever is
    /// set later wins over a picture that is still on its way.
    void setImageFrom(const std::optional<QString>& url, ImageAsset placeholder = {},
                      Shimmer shimmer = Shimmer::shown);

    bool isShimmering() const { return m_shimmer.isRunning(); }

protected:
    void imageWillBeSet() override;
    void paintEvent(QPaintEvent* event) override;

private:
    ImageDownload m_download;
    Animation m_shimmer;
    double m_shimmerProgress = 0;
};

} // namespace kivo
