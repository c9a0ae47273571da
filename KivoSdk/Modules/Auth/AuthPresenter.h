#pragma once

#include "KivoSdk/Modules/Auth/AuthRouter.h"
#include "KivoSdk/Modules/Auth/AuthServices.h"
#include "Platform/WebView/WebView.h"

#include <QPointer>

#include <optional>

namespace kivo {

class AuthVC;

/// Leads a payment from its first screen to the payment screen.
///
/// Each step awaits the next, and throws what it cannot deal with: `launch` hands that to `handleError`, so
/// no failure leaves the splash standing.
class AuthPresenter final : public std::enable_shared_from_this<AuthPresenter> {
public:
    AuthPresenter(AuthServices services, AuthRouter router);

    void viewDidLoad(AuthVC* view);
    void cancelTapped();

    /// Offers the picker to a customer who came back without an answer, or closes when there is no choice.
    /// It is not subscribed: `AuthService::appAuth` notices such a return by itself.
    void applicationDidBecomeActive();

private:
    using Step = Task<> (AuthPresenter::*)();
    enum class CardCheck { passed, afterCode };

    // The start, and what all steps share: AuthPresenter.cpp.
    Task<> startPaymentSession();
    void startFlow();
    void launch(Step step);
    Task<> runHandlingErrors(Step step);
    PayStrategy strategy() const { return m_services.sdkManager->payStrategy(); }
    bool isEnabled(QStringView feature) const { return m_services.featureToggle->isEnabled(feature); }
    KEnvironment environment() const { return m_services.environmentManager->environment(); }
    void showLoading();
    void hideLoading();
    void sendEvent(const EventBuilder& event);

    // The session, the choice of a method and the authorisation request: AuthPresenterSignIn.cpp.
    Task<> startUserFlow();
    Task<> phoneAuth();
    Task<> startPhoneAuth();
    Task<> authorise();
    Task<> authoriseWith(Task<QString> deviceReport);
    Task<std::optional<FraudMonCheckResult>> requestAuthorisation(Task<QString> deviceReport);
    Task<> review(FraudMonCheckResult verdict);
    Task<> requestOTPAndPresent();
    Task<> handleAuthorisationFailure(SDKError error);

    // The ID service, in a web view that nobody sees: AuthPresenterSeamless.cpp.
    Task<> nidAuth();
    Task<> signInSeamlessly();
    WebNavigation handleWebViewURL(const QUrl& url, const Answer<>& signedIn);
    void offerSeamlessSignIn();

    // The bank's apps: AuthPresenterBankApp.cpp.
    Task<> bankAuth();
    Task<> runBankAppAuth();
    Task<> runSavedBankAppAuth();
    Task<> selectBankAndAuthorise();
    Task<Result<>> waitForBankApp();

    // The signed-in customer's cards, and the next screen: AuthPresenterCustomerData.cpp.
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

    // Whether and how a bound card may be charged: AuthPresenterBoundCard.cpp.
    Task<> startBindingPayment();
    Task<> showFraudMonError(BindingFraudMonCheckResult verdict);
    Task<> handleBindingSessionFailure(SDKError error);
    Task<> processBindingSession(BindingSession session);
    Task<> payDirectly(AnalyticsParameters grounds);
    /// False when the card cannot pay. The customer has then been offered another way.
    Task<bool> acceptBoundCard(BindingAvailability card, QString step);
    Task<> showCheckResultAlert(AlertType::Any type, QString reason);

    // Confirming and charging it, and what both its flows share: AuthPresenterBoundCardPayment.cpp.
    Task<> confirmWithOTP(CardCheck check);
    Task<> payAfterCode(CardCheck check);
    Task<> payBinding();
    Task<> startLegacyPayWithBinding();
    void fallBackToOrdinaryPayment();
    void sendBindingEvent(const QString& name, BindingStage stage, AnalyticsParameters parameters);
    void sendBindingFailure(const QString& name, const QString& step, const SDKError& error);
    Task<> reportingFailure(Task<> work, QString name, QString step);

    // Failures: AuthPresenterErrors.cpp.
    Task<> handleError(SDKError error);
    Task<> handleBindingError(SDKError error);
    Task<AlertResult> showAlert(AlertType::Any type);
    Task<> closeAfterAlert(AlertType::Plain type, std::optional<SDKError> error = {});

    AuthServices m_services;
    AuthRouter m_router;
    QPointer<AuthVC> m_view;
    WithBindingId m_withBindingId = WithBindingId::no;
};

} // namespace kivo
