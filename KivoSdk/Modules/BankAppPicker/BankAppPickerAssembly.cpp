#include "KivoSdk/Modules/BankAppPicker/BankAppPickerAssembly.h"

#include "KivoSdk/Modules/BankAppPicker/BankAppPickerVC.h"

namespace kivo {

std::unique_ptr<ContentVC> BankAppPickerAssembly::createModule(LocatorService& locator, Answer<> answer)
{
    auto presenter = assemble<BankAppPickerPresenter, BankAppManager, AuthService, SDKManager, AlertService,
                              AnalyticsManager>(locator, std::move(answer));
    return std::make_unique<BankAppPickerVC>(std::move(presenter), locator.resolve<AnalyticsManager>());
}

} // namespace kivo
