/*
 * Builds the challenge screen: the presenter gets the answer, its services and a router over
 * `AuthRouteMap`, and the view gets the presenter.
 */
#include "KivoSdk/Modules/Challenge/ChallengeAssembly.h"

#include "KivoSdk/Modules/Challenge/ChallengeVC.h"

namespace kivo {

std::unique_ptr<ContentVC> ChallengeAssembly::createModule(LocatorService& locator,
                                                           Answer<SecureChallengeResolution> answer)
{
    auto presenter = assemble<ChallengePresenter, SDKManager, SecureChallengeService, BankAppManager>(
        locator, std::move(answer), ChallengeRouter(locator.resolve<AuthRouteMap>()));
    return std::make_unique<ChallengeVC>(std::move(presenter), locator.resolve<AnalyticsManager>());
}

} // namespace kivo
