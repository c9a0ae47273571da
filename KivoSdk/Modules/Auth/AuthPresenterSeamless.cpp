#include "KivoSdk/Logging/LogMessages.h"
#include "KivoSdk/Modules/Auth/AuthPresenter.h"
#include "KivoSdk/Presentation/WebPageView.h"

using namespace Qt::StringLiterals;

namespace kivo {

Task<> AuthPresenter::nidAuth()
{
    if (co_await attempt(signInSeamlessly()))
        co_await authorise();
    else
        co_await bankAuth();
}

Task<> AuthPresenter::signInSeamlessly()
{
    const auto address = co_await m_services.seamlessAuthService->requestSeamlessAuthorization();

    // The page lasts only as long as this wait, so a return that comes late or twice finds nobody.
    Wait<> wait;
    const auto signedIn = wait.answer();
    const auto giveUp = [signedIn] { signedIn.fail(SDKError(ErrorCode::noData)); };

    WebPageView page;
    page.setNavigationHandler([this, signedIn](const QUrl& url) { return handleWebViewURL(url, signedIn); });
    QObject::connect(&page, &WebView::failed, giveUp);
    page.load(address);

    // A page may also load well and then wait for a person who cannot see it.
    Timer limit;
    limit.start(WebView::loadTimeout, giveUp);
    co_await wait;
}

WebNavigation AuthPresenter::handleWebViewURL(const QUrl& url, const Answer<>& signedIn)
{
    if (!signedIn.isAwaited())
        return WebNavigation::stop;
    Log::log(DebugLogLevel::defaultLevel, u"🛠 Nid go to: "_s + Log::pageUrl(url));

    try {
        if (!m_services.seamlessAuthService->parseAuthorizationRedirect(url))
            return WebNavigation::proceed;
        signedIn();
    } catch (const SDKError& error) {
        signedIn.fail(error);
    }
    return WebNavigation::stop;
}

void AuthPresenter::offerSeamlessSignIn()
{
    const auto action = [presenter = weak_from_this()](Step step) {
        return [presenter, step] {
            if (const auto self = presenter.lock())
                self->launch(step);
        };
    };
    m_router.presentSeamlessSpreading(action(&AuthPresenter::loadCustomerData),
                                      action(&AuthPresenter::bankAuth));
}

} // namespace kivo
