#include "Platform/WebEngine/EnginePage.h"
#include "Platform/WebEngine/EngineStart.h"

#include <QEvent>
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

/// The engine, once started, lasts for the rest of its application; it does not start again in the process.
enum class EngineStage { unstarted, started, ended };
EngineStage stage = EngineStage::unstarted;

void (*keepEndFirst)() = nullptr;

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

/// The engine and the widgets that draw its pages add routines of the application's end as they are made,
/// the first page's and the first drawing widget's among them, and Qt runs the routine added last first.
void engineMayHaveAddedRoutine()
{
    if (keepEndFirst)
        keepEndFirst();
}

} // namespace

class EnginePlugin final : public QObject, public WebEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "KivoSdk.WebEngine/4")
    Q_INTERFACES(kivo::WebEngine)

public:
    std::optional<QString> obstacle() const override { return findEngineObstacle(); }
    bool hasEnded() const override { return stage == EngineStage::ended; }
    void keepEndFirstWith(void (*routine)()) override { keepEndFirst = routine; }

    void takeDownPages() override
    {
        // What shows a page has been taken down by now; what is left goes, and the profile last, since the
        // engine's end expects to find no page of it.
        EnginePage::deleteAll();
        currentProfile.reset();
        if (stage == EngineStage::started)
            stage = EngineStage::ended;
    }

    WebPage* makePage(WebPageClient& client, const QByteArrayList& trustAnchors) override
    {
        const bool isFirstPage = stage == EngineStage::unstarted;
        if (isFirstPage)
            prepareLateStart();
        if (!currentProfile)
            currentProfile = makeProfile();
        auto* page = new EnginePage(currentProfile, client, trustAnchors);
        stage = EngineStage::started;
        engineMayHaveAddedRoutine();
        // The widget that draws the page comes later, when the page has something to draw.
        page->widget()->installEventFilter(this);
        return page;
    }

    void forgetCookies() override { currentProfile.reset(); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && stage == EngineStage::started)
            engineMayHaveAddedRoutine();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace kivo

#include "EnginePlugin.moc"
