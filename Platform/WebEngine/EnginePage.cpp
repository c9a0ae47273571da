/*
 * Joins one engine page and its widget to a client, turning navigation requests, load results and
 * certificate errors into calls on that client. Those calls go through tellClient, which counts
 * them, so that a release from inside one can put the deletion off until the engine's stack has
 * unwound. A process-wide set holds the pages still alive, and deleteAll empties it before the
 * engine ends.
 */
#include "Platform/WebEngine/EnginePage.h"

#include "Platform/WebEngine/AnchorCheck.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWebEngineCertificateError>
#include <QWebEngineDownloadRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>

#include <set>
#include <utility>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

/// The engine's code for a navigation that was refused or has given way to another.
constexpr int abortedError = -3;

/// Every page that has not been deleted yet, released or not.
std::set<EnginePage*>& livePages()
{
    static std::set<EnginePage*> pages;
    return pages;
}

} // namespace

template<typename Message>
void EnginePage::tellClient(Message message)
{
    // Nested calls raise the count to 2 and more, and each restores the value it found. The count
    // covers the whole call, during which the client may call release.
    const QScopedValueRollback calls(m_callsIntoClient, m_callsIntoClient + 1);
    if (m_client)
        message(*m_client);
}

EnginePage::Page::Page(EnginePage& owner)
    : QWebEnginePage(owner.m_profile.get())
    , m_owner(owner)
{
}

bool EnginePage::Page::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    const auto request = type == NavigationTypeFormSubmitted ? WebRequest::form : WebRequest::ordinary;
    // Stays false when the client has already been let go, so a released page opens nothing more.
    bool mayOpen = false;
    m_owner.tellClient([&](WebPageClient& client) {
        mayOpen = client.mayOpen(url, isMainFrame ? WebFrame::main : WebFrame::inner, request);
    });
    return mayOpen;
}

EnginePage::EnginePage(std::shared_ptr<QWebEngineProfile> profile, WebPageClient& client,
                       QByteArrayList trustAnchors)
    : m_client(&client)
    , m_trustAnchors(std::move(trustAnchors))
    , m_profile(std::move(profile))
    , m_page(*this)
{
    livePages().insert(this);
    m_view.setPage(&m_page);
    m_view.setContextMenuPolicy(Qt::PreventContextMenu);

    // The view is the context of these connections because it is the last member, destroyed first:
    // no signal can reach a half-destroyed page.
    QObject::connect(&m_page, &QWebEnginePage::loadingChanged, &m_view,
                     [this](const QWebEngineLoadingInfo& loading) { loadingChanged(loading); });
    QObject::connect(&m_page, &QWebEnginePage::certificateError, &m_view,
                     [this](const QWebEngineCertificateError& error) { judgeCertificate(error); });
    QObject::connect(&m_page, &QWebEnginePage::renderProcessTerminated, &m_view, [this] {
        tellClient(
            [&](WebPageClient& owner) { owner.didFail(m_page.url(), u"The page's process has ended"_s); });
    });

    // A window or a download that nobody accepts is dropped. The client still learns the address.
    QObject::connect(&m_page, &QWebEnginePage::newWindowRequested, &m_view,
                     [this](const QWebEngineNewWindowRequest& request) {
                         tellClient([&](WebPageClient& owner) {
                             owner.mayOpen(request.requestedUrl(), WebFrame::inner, WebRequest::ordinary);
                         });
                     });
    QObject::connect(m_profile.get(), &QWebEngineProfile::downloadRequested, &m_view,
                     [this](const QWebEngineDownloadRequest* download) {
                         // The profile is shared, so its signal also reports the downloads of
                         // other pages.
                         if (download->page() == &m_page)
                             tellClient(
                                 [&](WebPageClient& owner) { owner.didRefuseDownload(download->url()); });
                     });
}

EnginePage::~EnginePage()
{
    livePages().erase(this);
}

void EnginePage::release()
{
    // Cleared first, so that the client hears nothing more even if the deletion has to wait.
    m_client = nullptr;
    if (m_callsIntoClient == 0) {
        delete this;
        return;
    }
    // The engine is further up the stack. Should the application end first, the engine's end deletes the
    // page, and the turn that would have done it never comes.
    m_view.setParent(nullptr);
    // The view's pointer stands for the whole page: it turns null when deleteAll got there first,
    // and then the captured this is not touched.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, view = QPointer(&m_view)] {
            if (view)
                delete this;
        },
        Qt::QueuedConnection);
}

void EnginePage::deleteAll()
{
    // Starts from the beginning each time, since the destructor takes the page out of the set and
    // a client, when told, may release other pages.
    while (!livePages().empty()) {
        auto* page = *livePages().begin();
        if (auto* client = std::exchange(page->m_client, nullptr))
            client->didLosePage();
        delete page;
    }
}

void EnginePage::loadingChanged(const QWebEngineLoadingInfo& loading)
{
    tellClient([&](WebPageClient& client) {
        // Only success and failure are passed on; a load that starts or is stopped tells the
        // client nothing.
        if (loading.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
            // For a page without a title the engine makes one of its address, secrets and all.
            const auto title = m_page.title();
            const bool isMadeUp = title.contains(loading.url().authority());
            client.didFinish(loading.url(), isMadeUp ? QString() : title);
        } else if (loading.status() == QWebEngineLoadingInfo::LoadFailedStatus
                   && loading.errorCode() != abortedError) {
            client.didFail(loading.url(), u"%1 (%2)"_s.arg(loading.errorString()).arg(loading.errorCode()));
        }
    });
}

void EnginePage::judgeCertificate(QWebEngineCertificateError error)
{
    const auto chain = error.certificateChain();
    // Only an unknown authority can be made good by the anchors. For any other error, such as an
    // expired certificate, the chain is not even checked against them.
    ServerTrust trust{.isTrusted = error.type() == QWebEngineCertificateError::CertificateAuthorityInvalid
                                   && isVouchedFor(chain, error.url().host(), m_trustAnchors)};
    for (const auto& certificate : chain)
        trust.subjects.append(certificate.subjectDisplayName());

    // The engine gets its answer before the client is told, so nothing the client does in that
    // call can hold up or change the decision.
    if (trust.isTrusted)
        error.acceptCertificate();
    else
        error.rejectCertificate();
    tellClient([&](WebPageClient& client) { client.didCheckServer(trust); });
}

} // namespace kivo
