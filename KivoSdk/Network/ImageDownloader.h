#pragma once

#include "KivoSdk/Resources/Settings.h"
#include "Platform/Async/Task.h"
#include "Platform/Http/HttpClient.h"

#include <QCache>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kivo {

/// The interest in a picture that is on its way. Destroying or replacing it withdraws the completion, so a
/// view that keeps its latest one never shows a picture that it asked for earlier.
using ImageDownload = std::shared_ptr<void>;

/// Loads the pictures that the bank's answers name, over connections of its own that carry no key.
class ImageDownloader final {
public:
    /// The image is null when there is no picture to be had: show the placeholder.
    using Completion = std::function<void(const QImage&)>;

    /// It must outlive its downloads, as the shared one does.
    explicit ImageDownloader(const Settings& settings);

    static ImageDownloader& shared();

    /// Calls `completion` before it returns when the picture is cached or the address is no https URL, else
    /// later on the GUI thread. The download belongs to the current scope and ends with it, without a call.
    /// `placeholderName` is for the log.
    [[nodiscard]] ImageDownload downloadImage(const std::optional<QString>& urlString,
                                              const QString& placeholderName, Completion completion);

private:
    /// The outcome when it takes no download: the cached picture, or a null image for an unusable address.
    std::optional<QImage> imageAtHand(const std::optional<QString>& urlString,
                                      const QString& placeholderName) const;
    Task<QImage> load(QString urlString, QString placeholderName);

    HttpClient m_client;
    QCache<QString, QImage> m_cachedImages;
};

} // namespace kivo
