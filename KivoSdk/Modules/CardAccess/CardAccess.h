#pragma once

#include "KivoSdk/Modules/Routes/PaymentRouter.h"
#include "KivoSdk/Presentation/Alert/AlertService.h"
#include "KivoSdk/Services/AuthService/AuthService.h"
#include "KivoSdk/Services/BiometricAuthProvider/BiometricAuthProvider.h"
#include "KivoSdk/Services/UserService/UserService.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace kivo {

/// The way from a block of the payment screen to the customer's other cards.
///
/// A saved sign-in is good for the card that it shows. Before it opens the others, the customer confirms who
/// they are: by a finger, or else in the bank's app.
class CardAccess final : public std::enable_shared_from_this<CardAccess> {
public:
    /// What is left to try when the bank's app has not confirmed the customer.
    enum class Fallback { phoneNumber, bankAppPicker };
    using Step = std::function<Task<>()>;

    static std::shared_ptr<CardAccess> create(LocatorService& locator, std::shared_ptr<PaymentRouter> router,
                                              Fallback fallback);

    CardAccess(std::shared_ptr<PaymentRouter> router, Fallback fallback,
               std::shared_ptr<AnalyticsManager> analytics, std::shared_ptr<UserService> userService,
               std::shared_ptr<SDKManager> sdkManager, std::shared_ptr<AuthManager> authManager,
               std::shared_ptr<AuthService> authService,
               std::shared_ptr<PersonalMetricsService> personalMetrics,
               std::shared_ptr<AlertService> alertService,
               std::shared_ptr<BiometricAuthProviderProtocol> biometrics,
               std::shared_ptr<FeatureToggleService> featureToggle);

    /// Confirms the customer where that is needed, then runs `step` behind the loading view of `screen`. The
    /// loading view goes however the flow ends. A call during a flow does nothing.
    void whenConfirmed(ContentVC* screen, Step step);

    /// For a step: opens the cards list, and selects the card that it answers with.
    Task<> pickCard();

private:
    Task<> run(Step step);
    bool needsConfirmation() const;
    Task<bool> confirmCustomer();
    Task<bool> confirmByBiometrics();
    Task<bool> confirmThroughBankApp();
    Task<bool> completeAuthorization();
    Task<> handOver();
    bool hasCustomerMovedOn() const;
    void showLoading();
    void hideLoading();

    std::shared_ptr<PaymentRouter> m_router;
    Fallback m_fallback;
    std::shared_ptr<AnalyticsManager> m_analytics;
    std::shared_ptr<UserService> m_userService;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<AuthManager> m_authManager;
    std::shared_ptr<AuthService> m_authService;
    std::shared_ptr<PersonalMetricsService> m_personalMetrics;
    std::shared_ptr<AlertService> m_alertService;
    std::shared_ptr<BiometricAuthProviderProtocol> m_biometrics;
    std::shared_ptr<FeatureToggleService> m_featureToggle;
    QPointer<ContentVC> m_screen;
    bool m_isRunning = false;
    bool m_showsLoading = false;
};

} // namespace kivo
