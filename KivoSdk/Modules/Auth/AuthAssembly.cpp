#include "KivoSdk/Modules/Auth/AuthAssembly.h"

#include "KivoSdk/Modules/Auth/AuthVC.h"

namespace kivo {

std::unique_ptr<ContentVC> AuthAssembly::createModule(LocatorService& locator)
{
    AuthServices services{
        .analytics = locator.resolve<AnalyticsManager>(),
        .authService = locator.resolve<AuthService>(),
        .seamlessAuthService = locator.resolve<SeamlessAuthService>(),
        .bindingService = locator.resolve<BindingService>(),
        .otpService = locator.resolve<OTPService>(),
        .secureChallengeService = locator.resolve<SecureChallengeService>(),
        .authManager = locator.resolve<AuthManager>(),
        .sdkManager = locator.resolve<SDKManager>(),
        .userService = locator.resolve<UserService>(),
        .bankManager = locator.resolve<BankAppManager>(),
        .alertService = locator.resolve<AlertService>(),
        .environmentManager = locator.resolve<EnvironmentManager>(),
        .versionControlManager = locator.resolve<VersionControlManager>(),
        .payAmountValidationManager = locator.resolve<PayAmountValidationManager>(),
        .helperManager = locator.resolve<HelperConfigManager>(),
        .featureToggle = locator.resolve<FeatureToggleService>(),
        .partPayService = locator.resolve<PartPayService>(),
        .remoteConfigService = locator.resolve<RemoteConfigService>(),
        .biometricAuthProvider = locator.resolve<BiometricAuthProviderProtocol>(),
        .personalMetricsService = locator.resolve<PersonalMetricsService>(),
        .localSessionIdService = locator.resolve<LocalSessionIdentifierService>(),
        .tavroBonusesManager = locator.resolve<TavroBonusesManager>(),
        .buildSettings = locator.resolve<BuildSettings>(),
    };
    auto router = std::make_shared<AuthRouter>(locator.resolve<AuthRouteMap>());
    auto coordinator = makeLogged<AuthCoordinator>(std::move(services), router);
    auto presenter =
        makeLogged<AuthPresenter>(std::move(coordinator), locator.resolve<LocalSessionIdentifierService>(),
                                  locator.resolve<FeatureToggleService>(), locator.resolve<SDKManager>());
    return std::make_unique<AuthVC>(std::move(presenter), locator.resolve<AnalyticsManager>());
}

} // namespace kivo
