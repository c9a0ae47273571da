/*
 * Delivers images by URL, from a memory cache or over the network. `downloadImage` first asks
 * `imageAtHand`, which settles cached, missing and unsupported addresses at once, and starts
 * `load` only for the rest. Every failure reaches the completion as a null image and is not
 * cached, so the next call tries again. The placeholder name serves only the log.
 */
#include "KivoSdk/Network/ImageDownloader.h"

#include "KivoSdk/Logging/LogMessages.h"
#include "KivoSdk/Models/SDKError.h"
#include "KivoSdk/Network/CertificatePinning.h"
#include "KivoSdk/Network/ImageDecoding.h"
#include "Platform/Async/Worker.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

constexpr qint64 maximumDownloadSize = 4 * 1024 * 1024;
/// In bytes. It holds far more icons than the bank has, and keeps a host from growing without end.
constexpr qsizetype cacheSize = 32 * 1024 * 1024;

} // namespace

ImageDownloader::ImageDownloader(const Settings& settings)
    : m_client(makeHttpClient(settings))
    , m_cachedImages(cacheSize)
{
    Log::logObject(KWObjectState::start, typeid(ImageDownloader));
}

// Created at the first call, with the settings current at that moment.
ImageDownloader& ImageDownloader::shared()
{
    static ImageDownloader downloader(Settings::current());
    return downloader;
}

// When the image is at hand, the completion runs before this returns, and the handle is empty.
// Otherwise the caller must keep the handle, because it is the sole owner of the completion.
ImageDownload ImageDownloader::downloadImage(const std::optional<QString>& urlString,
                                             const QString& placeholderName, Completion completion)
{
    if (const auto image = imageAtHand(urlString, placeholderName)) {
        completion(*image);
        return {};
    }

    const auto interest = std::make_shared<Completion>(std::move(completion));
    startTask([this, urlString, placeholderName, wanted = std::weak_ptr(interest)]() -> Task<> {
        const auto image = co_await load(*urlString, placeholderName);
        // With the handle gone the lock fails and nobody is called, but the image has still been
        // loaded and cached for the next request.
        if (const auto deliver = wanted.lock())
            (*deliver)(image);
    });
    return interest;
}

std::optional<QImage> ImageDownloader::imageAtHand(const std::optional<QString>& urlString,
                                                   const QString& placeholderName) const
{
    if (!urlString) {
        Log::logImageDownloadError(ImageDownloadFailure::noURLString, {}, placeholderName);
        return QImage();
    }

    Log::logImageDownloadStart(*urlString);
    // The cache owns this object and may delete it at a later insertion, so a copy is returned.
    // `QImage` shares its pixels, which makes that cheap.
    if (const auto* cached = m_cachedImages.object(*urlString)) {
        Log::log(DebugLogLevel::network,
                 u"🛠 Download image from cache by url "_s + Log::maskedUrl(*urlString));
        return *cached;
    }
    if (!isHttpsUrl(QUrl(*urlString))) {
        Log::logImageDownloadError(ImageDownloadFailure::unsupportedURL, *urlString, placeholderName);
        return QImage();
    }
    return std::nullopt;
}

// Takes its strings by value, because they must survive the waits inside the coroutine.
Task<QImage> ImageDownloader::load(QString urlString, QString placeholderName)
{
    const auto response =
        co_await attempt(m_client.send({.url = QUrl(urlString), .maximumAnswerSize = maximumDownloadSize}));
    if (!response) {
        Log::logImageDownloadError(ImageDownloadFailure::noData, urlString, placeholderName);
        co_return QImage();
    }

    const auto image = co_await onWorker([data = response->body] { return decodeImage(data); });
    if (image.isNull()) {
        Log::logImageDownloadError(ImageDownloadFailure::imageNotCreated, urlString, placeholderName);
        co_return image;
    }

    // The cache takes ownership and counts the cost in bytes: a 256 by 256 image with 4 bytes a
    // pixel costs 262144, so 128 of them fill it. An image dearer than the whole cache is deleted
    // at once, hence the return of the local copy.
    m_cachedImages.insert(urlString, new QImage(image), image.sizeInBytes());
    Log::log(DebugLogLevel::network,
             u"🛠✅ Download image with success by string:\n   "_s + Log::maskedUrl(urlString));
    co_return image;
}

} // namespace kivo
