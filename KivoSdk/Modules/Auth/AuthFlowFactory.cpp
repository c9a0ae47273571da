#include "KivoSdk/Modules/Auth/AuthFlowFactory.h"

namespace kivo {

AuthFlowFactory::AuthFlowFactory(LocatorService& locator)
    : m_locator(locator)
{
}

AuthScreen AuthFlowFactory::screen(std::shared_ptr<AuthRouter> router, QPointer<AuthVC> view) const
{
    return {std::move(router), std::move(view), resolve<AlertService>(), resolve<SDKManager>()};
}

AuthAttemptErrors AuthFlowFactory::errors(AuthScreen screen) const
{
    return {std::move(screen), bindingReport(), resolve<SDKManager>()};
}

BankAppFlow AuthFlowFactory::bankApp(AttemptRoad& road, AuthScreen screen) const
{
    return {road,
            std::move(screen),
            resolve<AuthService>(),
            resolve<AuthManager>(),
            resolve<EnvironmentManager>(),
            resolve<BankAppManager>(),
            resolve<FeatureToggleService>()};
}

IdServiceFlow AuthFlowFactory::idService(AttemptRoad& road, AuthScreen screen) const
{
    return {road, std::move(screen), resolve<SeamlessAuthService>()};
}

PhoneFlow AuthFlowFactory::phone(AttemptRoad& road, AuthScreen screen) const
{
    return {road,
            std::move(screen),
            resolve<AuthManager>(),
            resolve<SDKManager>(),
            resolve<EnvironmentManager>(),
            resolve<FeatureToggleService>()};
}

Authorisation AuthFlowFactory::authorisation(AttemptRoad& road, AuthScreen screen) const
{
    return {road,
            std::move(screen),
            resolve<AuthService>(),
            resolve<AuthManager>(),
            resolve<PersonalMetricsService>(),
            resolve<SecureChallengeService>(),
            resolve<OTPService>()};
}

CustomerDataFlow AuthFlowFactory::customerData(AttemptRoad& road, AuthScreen screen) const
{
    return {road, std::move(screen),
            CustomerDataFlow::Services{
                .userService = resolve<UserService>(),
                .partPayService = resolve<PartPayService>(),
                .payAmountValidationManager = resolve<PayAmountValidationManager>(),
                .helperManager = resolve<HelperConfigManager>(),
                .tavroBonusesManager = resolve<TavroBonusesManager>(),
                .biometricAuthProvider = resolve<BiometricAuthProviderProtocol>(),
                .authManager = resolve<AuthManager>(),
                .sdkManager = resolve<SDKManager>(),
                .featureToggle = resolve<FeatureToggleService>(),
                .analytics = resolve<AnalyticsManager>(),
            }};
}

BoundCardFlow AuthFlowFactory::boundCard(AttemptRoad& road, AuthScreen screen) const
{
    return {road,
            std::move(screen),
            bindingReport(),
            resolve<BindingService>(),
            resolve<AuthService>(),
            resolve<OTPService>(),
            resolve<SDKManager>()};
}

std::shared_ptr<AuthService> AuthFlowFactory::authService() const
{
    return resolve<AuthService>();
}

std::shared_ptr<SDKManager> AuthFlowFactory::sdkManager() const
{
    return resolve<SDKManager>();
}

BindingReport AuthFlowFactory::bindingReport() const
{
    return {resolve<AnalyticsManager>(), resolve<SDKManager>()};
}

} // namespace kivo
