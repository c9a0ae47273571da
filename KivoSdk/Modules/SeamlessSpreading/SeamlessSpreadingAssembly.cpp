#include "KivoSdk/Modules/SeamlessSpreading/SeamlessSpreadingAssembly.h"

#include "KivoSdk/Modules/SeamlessSpreading/SeamlessSpreadingVC.h"

namespace kivo {

std::unique_ptr<ContentVC> SeamlessSpreadingAssembly::createModule(LocatorService& locator,
                                                                   std::function<void()> loginAction,
                                                                   std::function<void()> changeUserAction)
{
    auto presenter = assemble<SeamlessSpreadingPresenter, AuthManager, SDKManager>(
        locator, std::move(loginAction), std::move(changeUserAction));
    return std::make_unique<SeamlessSpreadingVC>(std::move(presenter), locator.resolve<AnalyticsManager>());
}

} // namespace kivo
