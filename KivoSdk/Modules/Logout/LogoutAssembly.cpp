/*
 * Builds the logout screen: the presenter gets its router and services through the locator, and
 * the screen takes the presenter, the user and analytics.
 */
#include "KivoSdk/Modules/Logout/LogoutAssembly.h"

#include "KivoSdk/Modules/Logout/LogoutVC.h"

namespace kivo {

std::unique_ptr<ContentVC> LogoutAssembly::createModule(LocatorService& locator, const UserInfo& user)
{
    auto presenter = assemble<LogoutPresenter, SDKManager, AuthService, AuthManager, UserService>(
        locator, LogoutRouter(locator.resolve<AuthRouteMap>()));
    return std::make_unique<LogoutVC>(std::move(presenter), user, locator.resolve<AnalyticsManager>());
}

} // namespace kivo
