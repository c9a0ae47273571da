/*
 * Builds the code screen, whose presenter takes the caller's answer, a router around the SDK's
 * route map and its services from the locator.
 */
#include "KivoSdk/Modules/Otp/OtpAssembly.h"

#include "KivoSdk/Modules/Otp/OtpVC.h"

namespace kivo {

std::unique_ptr<ContentVC> OtpAssembly::createModule(LocatorService& locator, Answer<> answer)
{
    auto presenter =
        assemble<OtpPresenter, OTPService, UserService, AuthManager, SDKManager, AlertService,
                 AnalyticsManager>(locator, std::move(answer), OtpRouter(locator.resolve<SDKRouteMap>()));
    return std::make_unique<OtpVC>(std::move(presenter), locator.resolve<AnalyticsManager>());
}

} // namespace kivo
