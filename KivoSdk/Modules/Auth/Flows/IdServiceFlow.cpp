#include "KivoSdk/Modules/Auth/Flows/IdServiceFlow.h"

#include "KivoSdk/Logging/LogMessages.h"
#include "KivoSdk/Presentation/WebPageView.h"

using namespace Qt::StringLiterals;

namespace kivo {

IdServiceFlow::IdServiceFlow(AttemptRoad& road, AuthScreen screen,
                             std::shared_ptr<SeamlessAuthService> seamlessAuthService)
    : m_road(road)
    , m_screen(std::move(screen))
    , m_seamlessAuthService(std::move(seamlessAuthService))
{
}

Task<> IdServiceFlow::nidAuth()
{
    if (co_await attempt(signInSeamlessly()))
        co_await m_road.authorise();
    else
        co_await m_road.signInByBankApp();
}

Task<> IdServiceFlow::signInSeamlessly()
{
    const auto address = co_await m_seamlessAuthService->requestSeamlessAuthorization();

    // The page lasts only as long as this wait, so a return that comes late or twice finds nobody.
    Wait<> wait;
    const auto signedIn = wait.answer();
    const auto giveUp = [signedIn] { signedIn.fail(SDKError(ErrorCode::noData)); };

    WebPageView page;
    page.setNavigationHandler([this, signedIn](const QUrl& url) { return handleWebViewURL(url, signedIn); });
    QObject::connect(&page, &WebView::failed, giveUp);
    // In a later application of the process no page can be had at all, which is as good as one that failed.
    QObject::connect(&page, &WebView::unavailable, giveUp);
    page.load(address);

    // A page may also load well and then wait for a person who cannot see it.
    Timer limit;
    limit.start(WebView::loadTimeout, giveUp);
    co_await wait;
}

WebNavigation IdServiceFlow::handleWebViewURL(const QUrl& url, const Answer<>& signedIn)
{
    if (!signedIn.isAwaited())
        return WebNavigation::stop;
    Log::log(DebugLogLevel::defaultLevel, u"🛠 Nid go to: "_s + Log::pageUrl(url));

    try {
        if (!m_seamlessAuthService->parseAuthorizationRedirect(url))
            return WebNavigation::proceed;
        signedIn();
    } catch (const SDKError& error) {
        signedIn.fail(error);
    }
    return WebNavigation::stop;
}

Task<> IdServiceFlow::offerSeamlessSignIn()
{
    switch (co_await m_screen.router().presentSeamlessSpreading()) {
    case SeamlessChoice::signIn:
        co_return co_await m_road.loadCustomerData();
    case SeamlessChoice::changeUser:
        co_return co_await m_road.signInByBankApp();
    }
}

} // namespace kivo
