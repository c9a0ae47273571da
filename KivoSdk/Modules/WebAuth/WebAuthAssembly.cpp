/*
 * Builds the sign-in screen, with one presenter shared between the view and the tasks it starts.
 */
#include "KivoSdk/Modules/WebAuth/WebAuthAssembly.h"

#include "KivoSdk/Modules/WebAuth/WebAuthVC.h"

namespace kivo {

std::unique_ptr<ContentVC> WebAuthAssembly::createModule(LocatorService& locator,
                                                         std::function<void()> completion)
{
    // The services are listed in the order of the presenter's constructor, where they follow the
    // router and the completion.
    auto presenter = assemble<WebAuthPresenter, WebAuthService, AlertService, AuthManager, SDKManager,
                              AnalyticsManager, NetworkConnectionManager>(
        locator, WebAuthRouter(locator.resolve<AuthRouteMap>()), std::move(completion));
    return std::make_unique<WebAuthVC>(std::move(presenter), locator.resolve<AnalyticsManager>());
}

} // namespace kivo
