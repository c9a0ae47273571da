/*
 * Takes the sign-in from its first load to a single outcome. viewDidLoad() starts a task that
 * waits for a connection and loads the authorize page, and handleNavigation() then lets an address
 * through, opens a document or ends the sign-in. Whatever ends it sets m_hasEnded, so that later
 * events from the page are dropped.
 */
#include "KivoSdk/Modules/WebAuth/WebAuthPresenter.h"

#include "KivoSdk/Modules/WebAuth/WebAuthVC.h"

using namespace Qt::StringLiterals;

namespace kivo {

WebAuthPresenter::WebAuthPresenter(WebAuthRouter router, std::function<void()> completion,
                                   std::shared_ptr<WebAuthService> webAuthService,
                                   std::shared_ptr<AlertService> alertService,
                                   std::shared_ptr<AuthManager> authManager,
                                   std::shared_ptr<SDKManager> sdkManager,
                                   std::shared_ptr<AnalyticsManager> analytics,
                                   std::shared_ptr<NetworkConnectionManager> networkConnection)
    : m_router(std::move(router))
    , m_completion(std::move(completion))
    , m_webAuthService(std::move(webAuthService))
    , m_alertService(std::move(alertService))
    , m_authManager(std::move(authManager))
    , m_sdkManager(std::move(sdkManager))
    , m_analytics(std::move(analytics))
    , m_networkConnection(std::move(networkConnection))
{
}

void WebAuthPresenter::viewDidLoad(WebAuthVC* view)
{
    m_view = view;
    m_router.setViewController(view);
    m_authManager->phoneAuthState = PhoneAuthFlowState::webAuth;
    // shared_from_this() works only once a shared_ptr owns the presenter, so the task could not be
    // started from the constructor.
    startTask(shared_from_this(), &WebAuthPresenter::loadAuthorizePage);
}

WebNavigation WebAuthPresenter::handleNavigation(const QUrl& url)
{
    if (hasEnded())
        return WebNavigation::stop;
    // The document gets a screen of its own and the sign-in does not end, so the customer can come
    // back to the page and go on.
    if (url.toString().contains(u"oferta.pdf")) {
        m_view->hideLoading();
        m_router.presentDocument(url);
        return WebNavigation::stop;
    }

    try {
        // There are three ways out: false lets the page go on, true completes the sign-in, and an
        // SDKError ends it through fail().
        if (!m_webAuthService->parseWebAuthRedirect(url))
            return WebNavigation::proceed;
    } catch (const SDKError& error) {
        fail(error);
        return WebNavigation::stop;
    }
    // Set before the completion takes the screen away, so that nothing the page still reports can
    // count as a failure.
    m_hasEnded = true;
    m_authManager->phoneAuthState = PhoneAuthFlowState::completed;
    m_completion();
    return WebNavigation::stop;
}

void WebAuthPresenter::pageDidFail()
{
    fail(SDKError(ErrorCode::system));
}

void WebAuthPresenter::pageIsUnavailable()
{
    if (hasEnded())
        return;
    // Unlike fail(), this shows no alert and closes with the error at once.
    m_hasEnded = true;
    m_sdkManager->closeWithError(SDKError(ErrorCode::system));
}

void WebAuthPresenter::back()
{
    // Marked first, so that a load that breaks off while the screen leaves raises no alert.
    m_hasEnded = true;
    m_analytics->sendEvent(EventBuilder{.base = u"Touch"_s, .value = u"Back"_s}.build(),
                           m_view->analyticsName());
    m_view->leave();
}

Task<> WebAuthPresenter::loadAuthorizePage()
{
    while (!m_networkConnection->isConnected()) {
        // Any answer but cancel checks the connection again, so the alert comes back until there
        // is one.
        if (co_await m_alertService->show(m_view, AlertType::noInternet) == AlertResult::cancel)
            co_return fail(SDKError(ErrorCode::system));
    }
    // The view may have been destroyed while the alert was awaited, and the QPointer is null then.
    if (!m_view)
        co_return;

    try {
        m_view->load(m_webAuthService->makeWebAuthorizeURL());
    } catch (const SDKError& error) {
        fail(error);
    }
}

void WebAuthPresenter::fail(const SDKError& error)
{
    if (hasEnded())
        return;
    m_hasEnded = true;
    // Recorded first, so that swiping the alert away tells the merchant the same as its button.
    m_sdkManager->setError({error.publicDescription});
    startTask(shared_from_this(), &WebAuthPresenter::closeAfterAlert);
}

Task<> WebAuthPresenter::closeAfterAlert()
{
    if (m_view)
        m_view->hideLoading();
    // The SDK closes after the alert is answered, whatever the answer is.
    co_await m_alertService->show(m_view, AlertType::defaultError);
    m_sdkManager->closeSdk();
}

} // namespace kivo
