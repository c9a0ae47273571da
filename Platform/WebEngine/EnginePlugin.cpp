#include "Platform/WebEngine/EnginePage.h"
#include "Platform/WebEngine/EngineStart.h"

#include <QCoreApplication>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

#include <array>
#include <utility>

namespace kivo {

namespace {

constexpr auto pageSettings = std::to_array<std::pair<QWebEngineSettings::WebAttribute, bool>>({
    {QWebEngineSettings::AllowRunningInsecureContent, false},
    {QWebEngineSettings::AutoLoadIconsForPage, false},
    {QWebEngineSettings::ErrorPageEnabled, false},
    {QWebEngineSettings::JavascriptCanAccessClipboard, false},
    {QWebEngineSettings::LocalContentCanAccessFileUrls, false},
    {QWebEngineSettings::NavigateOnDropEnabled, false},
    {QWebEngineSettings::PdfViewerEnabled, true},
    // The PDF viewer counts as a plugin.
    {QWebEngineSettings::PluginsEnabled, true},
});

/// Keeps pictures and other parts of a page, about which no client is asked, off open connections and the
/// disk.
class InsecureRequestBlocker final : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& request) override
    {
        const auto scheme = request.requestUrl().scheme();
        if (scheme == u"http" || scheme == u"ws" || scheme == u"ftp" || scheme == u"file")
            request.block(true);
    }
};

/// Pages share it, and keep it for as long as they live.
std::shared_ptr<QWebEngineProfile> currentProfile;

std::shared_ptr<QWebEngineProfile> makeProfile()
{
    // A profile without a name keeps everything in memory.
    auto profile = std::make_shared<QWebEngineProfile>();
    profile->setUrlRequestInterceptor(new InsecureRequestBlocker(profile.get()));
    for (const auto& [attribute, isOn] : pageSettings)
        profile->settings()->setAttribute(attribute, isOn);
    // Otherwise the engine drops a merchant's return URL unasked. It opens none: the client refuses them all.
    profile->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
    return profile;
}

} // namespace

class EnginePlugin final : public QObject, public WebEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "KivoSdk.WebEngine/2")
    Q_INTERFACES(kivo::WebEngine)

public:
    std::optional<QString> obstacle() const override { return findEngineObstacle(); }

    WebPage* makePage(WebPageClient& client, const QByteArrayList& trustAnchors) override
    {
        const bool isFirstPage = !std::exchange(m_hasStarted, true);
        if (isFirstPage)
            prepareLateStart();
        if (!currentProfile)
            currentProfile = makeProfile();
        // Added after the engine's own routine, so that it runs while the engine is still there.
        if (isFirstPage)
            qAddPostRoutine([] { currentProfile.reset(); });
        return new EnginePage(currentProfile, client, trustAnchors);
    }

    void forgetCookies() override { currentProfile.reset(); }

private:
    bool m_hasStarted = false;
};

} // namespace kivo

#include "EnginePlugin.moc"
