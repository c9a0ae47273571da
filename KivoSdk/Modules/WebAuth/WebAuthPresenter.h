#pragma once

#include "KivoSdk/Modules/WebAuth/WebAuthRouter.h"
#include "KivoSdk/Network/NetworkConnectionManager.h"
#include "KivoSdk/Presentation/Alert/AlertService.h"
#include "KivoSdk/Services/WebAuthService/WebAuthService.h"
#include "Platform/WebView/WebView.h"

#include <QPointer>

#include <functional>

namespace kivo {

class WebAuthVC;

/// Shows the ID service's sign-in page until it returns. Whatever ends the sign-in first, a return, a failure
/// or the back button, is the only thing that counts.
class WebAuthPresenter final : public std::enable_shared_from_this<WebAuthPresenter> {
public:
    /// `completion` runs when the customer has signed in, and takes this screen off the sheet.
    WebAuthPresenter(WebAuthRouter router, std::function<void()> completion,
                     std::shared_ptr<WebAuthService> webAuthService,
                     std::shared_ptr<AlertService> alertService, std::shared_ptr<AuthManager> authManager,
                     std::shared_ptr<SDKManager> sdkManager, std::shared_ptr<AnalyticsManager> analytics,
                     std::shared_ptr<NetworkConnectionManager> networkConnection);

    void viewDidLoad(WebAuthVC* view);
    WebNavigation handleNavigation(const QUrl& url);
    void pageDidFail();
    /// No page can be shown in this application, so no sign-in at the ID service can come of a retry.
    void pageIsUnavailable();
    void back();

private:
    Task<> loadAuthorizePage();
    void fail(const SDKError& error);
    Task<> closeAfterAlert();

    /// The page lives on while the sheet of a closed payment slides away.
    bool hasEnded() const { return m_hasEnded || m_payment->hasEnded(); }

    WebAuthRouter m_router;
    std::function<void()> m_completion;
    std::shared_ptr<WebAuthService> m_webAuthService;
    std::shared_ptr<AlertService> m_alertService;
    std::shared_ptr<AuthManager> m_authManager;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<AnalyticsManager> m_analytics;
    std::shared_ptr<NetworkConnectionManager> m_networkConnection;
    QPointer<WebAuthVC> m_view;
    std::shared_ptr<Scope> m_payment = Scope::current();
    bool m_hasEnded = false;
};

} // namespace kivo
