#include "KivoSdk/Modules/PhoneNumber/PhoneNumberAssembly.h"

#include "KivoSdk/Modules/PhoneNumber/PhoneNumberVC.h"

namespace kivo {

std::unique_ptr<ContentVC> PhoneNumberAssembly::createModule(LocatorService& locator,
                                                             PhoneNumberAuthState state, Answer<> signedIn)
{
    auto presenter = assemble<PhoneNumberPresenter, AuthManager, SDKManager>(
        locator, PhoneNumberRouter(locator.resolve<AuthRouteMap>()), state, std::move(signedIn));
    return std::make_unique<PhoneNumberVC>(std::move(presenter), locator.resolve<AnalyticsManager>());
}

} // namespace kivo
