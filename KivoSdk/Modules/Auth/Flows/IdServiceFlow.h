#pragma once

#include "KivoSdk/Modules/Auth/Flows/AttemptRoad.h"
#include "KivoSdk/Modules/Auth/Flows/AuthScreen.h"
#include "Platform/WebView/WebView.h"

#include <memory>

namespace kivo {

/// Signs the customer in through the bank's ID service, in a web page that nobody sees, and offers to go on
/// as the customer whom it recognised.
class IdServiceFlow {
public:
    IdServiceFlow(AttemptRoad& road, AuthScreen screen,
                  std::shared_ptr<SeamlessAuthService> seamlessAuthService);

    Task<> nidAuth();
    Task<> offerSeamlessSignIn();

private:
    Task<> signInSeamlessly();
    WebNavigation handleWebViewURL(const QUrl& url, const Answer<>& signedIn);

    AttemptRoad& m_road;
    AuthScreen m_screen;
    std::shared_ptr<SeamlessAuthService> m_seamlessAuthService;
};

} // namespace kivo
