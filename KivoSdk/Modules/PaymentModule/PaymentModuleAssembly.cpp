#include "KivoSdk/Modules/PaymentModule/PaymentModuleAssembly.h"

#include "KivoSdk/Modules/PaymentModule/PaymentModuleVC.h"

namespace kivo {

std::unique_ptr<ModuleVC> PaymentModuleAssembly::createModule(LocatorService& locator,
                                                              std::shared_ptr<PaymentRouter> router,
                                                              PaymentVCMode mode)
{
    PaymentModuleServices services{
        .analytics = locator.resolve<AnalyticsManager>(),
        .userService = locator.resolve<UserService>(),
        .paymentService = locator.resolve<PaymentService>(),
        .sdkManager = locator.resolve<SDKManager>(),
        .authManager = locator.resolve<AuthManager>(),
        .alertService = locator.resolve<AlertService>(),
        .partPayService = locator.resolve<PartPayService>(),
        .otpService = locator.resolve<OTPService>(),
        .secureChallengeService = locator.resolve<SecureChallengeService>(),
        .tavroBonusesManager = locator.resolve<TavroBonusesManager>(),
        .terms = locator.resolve<PaymentTerms>(),
        .locationManager = locator.resolve<LocationManager>(),
    };
    return std::make_unique<PaymentModuleVC>(
        makeLogged<PaymentModulePresenter>(mode, std::move(router), std::move(services)));
}

} // namespace kivo
