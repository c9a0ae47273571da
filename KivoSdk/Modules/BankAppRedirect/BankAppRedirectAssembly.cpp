#include "KivoSdk/Modules/BankAppRedirect/BankAppRedirectAssembly.h"

#include "KivoSdk/Modules/BankAppRedirect/BankAppRedirectVC.h"

namespace kivo {

std::unique_ptr<ContentVC> BankAppRedirectAssembly::createModule(LocatorService& locator,
                                                                 QString localSessionId,
                                                                 Answer<AlertResult> answer)
{
    auto presenter = assemble<BankAppRedirectPresenter, AlertService, BankAppManager, SDKManager>(
        locator, std::move(localSessionId), std::move(answer));
    return std::make_unique<BankAppRedirectVC>(std::move(presenter), locator.resolve<AnalyticsManager>());
}

} // namespace kivo
