/*
 * Declares the flow that runs from a finished sign-in to the next screen. loadCustomerData is the
 * one way in; the private steps call one another from there and reach their collaborators through
 * the Services bundle. A step that has to restart or change the sign-in does so through the
 * AttemptRoad.
 */
#pragma once

#include "KivoSdk/Modules/Auth/Flows/AttemptRoad.h"
#include "KivoSdk/Modules/Auth/Flows/AuthScreen.h"
#include "KivoSdk/Services/BiometricAuthProvider/BiometricAuthProvider.h"
#include "KivoSdk/Services/HelperConfigManager/HelperConfigManager.h"
#include "KivoSdk/Services/PayAmountValidationManager/PayAmountValidationManager.h"
#include "KivoSdk/Services/TavroBonusesManager/TavroBonusesManager.h"
#include "KivoSdk/Services/UserService/UserService.h"

#include <memory>
#include <optional>

namespace kivo {

/// Loads the signed-in customer's cards, and the instalment plan where the order may have one, and opens the
/// screen that follows: the payment screen, the cards to choose from, the helper, or an alert.
class CustomerDataFlow {
public:
    // Every one of these is dereferenced without a null test, so all must be set before the flow
    // is built.
    struct Services {
        std::shared_ptr<UserService> userService;
        std::shared_ptr<PartPayService> partPayService;
        std::shared_ptr<PayAmountValidationManager> payAmountValidationManager;
        std::shared_ptr<HelperConfigManager> helperManager;
        std::shared_ptr<TavroBonusesManager> tavroBonusesManager;
        std::shared_ptr<BiometricAuthProviderProtocol> biometricAuthProvider;
        std::shared_ptr<AuthManager> authManager;
        std::shared_ptr<SDKManager> sdkManager;
        std::shared_ptr<FeatureToggleService> featureToggle;
        std::shared_ptr<AnalyticsManager> analytics;
    };

    CustomerDataFlow(AttemptRoad& road, AuthScreen screen, Services services);

    Task<> loadCustomerData();

private:
    // Read afresh from the SDK manager at each call and never kept, so a step sees the strategy of
    // that moment.
    PayStrategy strategy() const { return m_services.sdkManager->payStrategy(); }
    bool isEnabled(QStringView feature) const { return m_services.featureToggle->isEnabled(feature); }
    void sendEvent(const EventBuilder& event);

    // Returns its failure instead of throwing it, since only partPay cannot go on without a plan.
    Task<Result<>> loadPartPayPlan();
    Task<> handleCustomerDataFailure(SDKError error);
    Task<> offerRetry(SDKError error);
    Task<> continueWithCards();
    bool hasPaymentTools() const;
    bool needsAnotherCard() const;
    Task<> offerAdditionalCards();
    Task<> confirmWithBiometrics();
    Task<> showAllCards();
    Task<> openPaymentScreen();
    // Empty when no screen suits the order, which the caller shows as noMoney.
    std::optional<PaymentVCMode> paymentScreenMode() const;

    // Not owned: the road must outlive this flow and its running tasks.
    AttemptRoad& m_road;
    AuthScreen m_screen;
    Services m_services;
};

} // namespace kivo
