#pragma once

#include "KivoSdk/Modules/Auth/AuthRouter.h"
#include "KivoSdk/Modules/Auth/AuthServices.h"
#include "Platform/WebView/WebView.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace kivo {

class AuthVC;

/// What follows an attempt that has ended.
enum class NextAttempt {
    none,
    fresh,
    /// After the bound card failed and the customer chose to pay the order in the ordinary way.
    asOrdinaryPayment,
};

/// One attempt at the road from the gateway session to the customer's cards, by the strategy of the payment.
///
/// It lives for that attempt only: whatever it learns, it forgets when it ends, but for what it hands the
/// next attempt through `withBindingId`. Each step awaits the next, and throws what it cannot deal with,
/// which `run` hands to `handleError`.
class AuthAttempt final {
public:
    AuthAttempt(const AuthServices& services, std::shared_ptr<AuthRouter> router, QPointer<AuthVC> view,
                WithBindingId withBindingId);

    /// Announces the road, follows it and handles its failure. Says whether the payment is to be tried again.
    Task<NextAttempt> run();

    /// For a customer who came back from a bank app without its answer: the picker, then the authorisation.
    Task<NextAttempt> runFromBankAppPicker();

    /// A bound card that is blocked asks the next session for the customer's other cards, and a session
    /// request that failed has still to ask with what it was given.
    WithBindingId withBindingId() const { return m_withBindingId; }

    /// Failures that no step of an attempt deals with: AuthAttemptErrors.cpp. Also for the start of the
    /// payment.
    Task<NextAttempt> handleError(SDKError error);

private:
    enum class CardCheck { passed, afterCode };

    Task<NextAttempt> handlingErrors(Task<> road);
    PayStrategy strategy() const { return m_services.sdkManager->payStrategy(); }
    bool isEnabled(QStringView feature) const { return m_services.featureToggle->isEnabled(feature); }
    KEnvironment environment() const { return m_services.environmentManager->environment(); }
    void showLoading();
    void hideLoading();
    void sendEvent(const EventBuilder& event);

    // The session, the choice of a method and the authorisation request: AuthAttemptSignIn.cpp.
    Task<> startUserFlow();
    Task<> phoneAuth();
    Task<> startPhoneAuth();
    Task<> authorise();
    Task<> authoriseWith(Task<QString> deviceReport);
    Task<std::optional<FraudMonCheckResult>> requestAuthorisation(Task<QString> deviceReport);
    Task<> review(FraudMonCheckResult verdict);
    Task<> requestOTPAndPresent();
    Task<> handleAuthorisationFailure(SDKError error);

    // The ID service, in a web view that nobody sees: AuthAttemptSeamless.cpp.
    Task<> nidAuth();
    Task<> signInSeamlessly();
    WebNavigation handleWebViewURL(const QUrl& url, const Answer<>& signedIn);
    Task<> offerSeamlessSignIn();

    // The bank's apps: AuthAttemptBankApp.cpp.
    Task<> bankAuth();
    Task<> runBankAppAuth();
    Task<> runSavedBankAppAuth();
    Task<> selectBankAndAuthorise();
    Task<Result<>> waitForBankApp();

    // The signed-in customer's cards, and the next screen: AuthAttemptCustomerData.cpp.
    Task<> loadCustomerData();
    Task<Result<>> loadPartPayPlan();
    Task<> handleCustomerDataFailure(SDKError error);
    Task<> continueWithCards();
    bool hasPaymentTools() const;
    bool needsAnotherCard() const;
    Task<> offerAdditionalCards();
    Task<> confirmWithBiometrics();
    Task<> showAllCards();
    Task<> openPaymentScreen();
    std::optional<PaymentVCMode> paymentScreenMode() const;

    // Whether and how a bound card may be charged: AuthAttemptBoundCard.cpp.
    Task<> startBindingPayment();
    Task<> showFraudMonError(BindingFraudMonCheckResult verdict);
    Task<> handleBindingSessionFailure(SDKError error);
    Task<> processBindingSession(BindingSession session);
    Task<> payDirectly(AnalyticsParameters grounds);
    /// False when the card cannot pay. The customer has then been offered another way.
    Task<bool> acceptBoundCard(BindingAvailability card, QString step);
    Task<> showCheckResultAlert(AlertType::Any type, QString reason);

    // Confirming and charging it, and what both its flows share: AuthAttemptBoundCardPayment.cpp.
    Task<> confirmWithOTP(CardCheck check);
    Task<> payAfterCode(CardCheck check);
    Task<> payBinding();
    Task<> startLegacyPayWithBinding();
    void sendBindingEvent(const QString& name, BindingStage stage, AnalyticsParameters parameters);
    void sendBindingFailure(const QString& name, const QString& step, const SDKError& error);
    Task<> reportingFailure(Task<> work, QString name, QString step);

    // Failures: AuthAttemptErrors.cpp.
    Task<NextAttempt> handleBindingError(SDKError error);
    Task<AlertResult> showAlert(AlertType::Any type);
    Task<> closeAfterAlert(AlertType::Plain type, std::optional<SDKError> error = {});

    const AuthServices& m_services;
    std::shared_ptr<AuthRouter> m_router;
    QPointer<AuthVC> m_view;
    WithBindingId m_withBindingId;
    /// Set by a step that ends the attempt in favour of another, where it cannot say so by returning.
    NextAttempt m_next = NextAttempt::none;
};

} // namespace kivo
