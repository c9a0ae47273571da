/*
 * Runs one guarded flow at a time: `whenConfirmed` starts `run` as a task, and `run` asks for a
 * confirmation if the sign-in calls for one, then awaits the step. Confirmation goes from
 * biometrics to the bank's app and then to the fallback chosen at creation; a stage that gives up
 * ends the flow without the step. The stages share `m_screen`, which may become null during a
 * wait, and the two flags that `run` resets at its end.
 */
#include "KivoSdk/Modules/CardAccess/CardAccess.h"

#include "KivoSdk/Presentation/ContentNC.h"
#include "Platform/Async/Scope.h"

#include <QScopeGuard>

#include <utility>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

// Under `Fallback::bankAppPicker` these errors still lead to the picker; another one makes
// `confirmThroughBankApp` show an alert and close the SDK.
bool mayWorkWithAnotherApp(const SDKError& error)
{
    return error.is(ErrorCode::bankAppError) || error.is(ErrorCode::bankAppNotFound)
           || error.is(ErrorCode::noData);
}

} // namespace

std::shared_ptr<CardAccess> CardAccess::create(LocatorService& locator, std::shared_ptr<PaymentRouter> router,
                                               Fallback fallback)
{
    return assemble<CardAccess, AnalyticsManager, UserService, SDKManager, AuthManager, AuthService,
                    PersonalMetricsService, AlertService, BiometricAuthProviderProtocol,
                    FeatureToggleService>(locator, std::move(router), fallback);
}

CardAccess::CardAccess(std::shared_ptr<PaymentRouter> router, Fallback fallback,
                       std::shared_ptr<AnalyticsManager> analytics, std::shared_ptr<UserService> userService,
                       std::shared_ptr<SDKManager> sdkManager, std::shared_ptr<AuthManager> authManager,
                       std::shared_ptr<AuthService> authService,
                       std::shared_ptr<PersonalMetricsService> personalMetrics,
                       std::shared_ptr<AlertService> alertService,
                       std::shared_ptr<BiometricAuthProviderProtocol> biometrics,
                       std::shared_ptr<FeatureToggleService> featureToggle)
    : m_router(std::move(router))
    , m_fallback(fallback)
    , m_analytics(std::move(analytics))
    , m_userService(std::move(userService))
    , m_sdkManager(std::move(sdkManager))
    , m_authManager(std::move(authManager))
    , m_authService(std::move(authService))
    , m_personalMetrics(std::move(personalMetrics))
    , m_alertService(std::move(alertService))
    , m_biometrics(std::move(biometrics))
    , m_featureToggle(std::move(featureToggle))
{
}

void CardAccess::whenConfirmed(ContentVC* screen, Step step)
{
    // The order of the tests matters: without a sign-in method the exchange is skipped. Were the
    // flag set with no task started, nothing would clear it, and later taps would be ignored.
    if (!m_authManager->authMethod || std::exchange(m_isRunning, true))
        return;
    m_screen = screen;
    startTask(shared_from_this(), &CardAccess::run, std::move(step));
}

Task<> CardAccess::pickCard()
{
    const auto user = m_userService->user();
    const auto selected = m_userService->selectedCard();
    // `run` awaits its step through `attempt`, so this error ends the flow there and the selected
    // card stays as it was.
    if (!user || !selected)
        throw SDKError(ErrorCode::noData);
    m_userService->setSelectedCard(
        co_await m_router->presentCards(user->paymentToolInfo.paymentTool, selected->paymentID));
}

Task<> CardAccess::run(Step step)
{
    const auto end = qScopeGuard([this] {
        hideLoading();
        m_isRunning = false;
    });
    if (hasCustomerMovedOn() || (needsConfirmation() && !co_await confirmCustomer()))
        co_return;

    // A step that fails leaves the payment screen as it was, and the customer may try again.
    showLoading();
    co_await attempt(step());
}

bool CardAccess::needsConfirmation() const
{
    // A saved sign-in whose phone state is `completed` goes straight to the step, and so does any
    // method other than `refresh`.
    return m_authManager->authMethod == AuthMethod::refresh
           && m_authManager->phoneAuthState != PhoneAuthFlowState::completed;
}

Task<bool> CardAccess::confirmCustomer()
{
    const bool isRecognised = co_await confirmByBiometrics();
    if (hasCustomerMovedOn())
        co_return false;
    if (isRecognised || co_await confirmThroughBankApp())
        co_return true;

    // `confirmThroughBankApp` can return false with the loading view still up, which the next test
    // would take for a customer who has moved on.
    hideLoading();
    if (m_fallback != Fallback::phoneNumber || hasCustomerMovedOn())
        co_return false;
    if (!m_featureToggle->isEnabled(Feature::phoneAuth)) {
        co_await handOver();
        co_return false;
    }
    // Coming back from this wait counts as confirmation; an exception would leave `run` before its
    // step.
    co_await m_router->presentPhoneNumberAuth(PhoneNumberAuthState::getAccessToListCards);
    co_return true;
}

Task<bool> CardAccess::confirmByBiometrics()
{
    // Read before the waits, since `m_screen` may be null after them.
    const auto view = m_screen->analyticsName();
    // Where biometrics cannot be evaluated, the prompt is not opened, and the event says `Fail` as
    // for a finger that was not recognised.
    const bool isRecognised = co_await m_biometrics->canEvalute() && co_await m_biometrics->evaluate();
    const auto state = isRecognised ? u"Good"_s : u"Fail"_s;
    m_analytics->sendEvent(EventBuilder{.base = u"LC"_s, .state = state, .value = u"BioAuth"_s}.build(),
                           view);
    co_return isRecognised;
}

Task<bool> CardAccess::confirmThroughBankApp()
{
    // Opening the app already makes it the method of signing in, with which the next tap would pass unasked.
    auto undo = qScopeGuard([this, scope = Scope::current()] {
        if (!scope->hasEnded())
            m_authManager->changeAuthMethod(AuthMethod::refresh);
    });

    const auto answer = co_await attempt(m_authService->appAuth());
    // With the phone fallback, a failed answer returns false here, and `confirmCustomer` goes on
    // to the phone number.
    if (hasCustomerMovedOn() || (!answer && m_fallback != Fallback::bankAppPicker))
        co_return false;
    if (!answer && !mayWorkWithAnotherApp(answer.error())) {
        co_await handOver();
        co_return false;
    }
    // After the picker the flow joins the path of a good answer, and the authorization below
    // decides.
    if (!answer)
        co_await m_router->presentBankAppPicker();

    showLoading();
    // An error and a fraud verdict both come out as false, and `undo` then puts `refresh` back.
    if (!(co_await attempt(completeAuthorization())).value_or(false))
        co_return false;
    undo.dismiss();
    co_return true;
}

Task<bool> CardAccess::completeAuthorization()
{
    const auto deviceInfo = co_await m_personalMetrics->getUserData();
    const auto fraudVerdict = co_await m_authService->authMethod(deviceInfo);
    co_return !fraudVerdict;
}

Task<> CardAccess::handOver()
{
    // The alert is awaited first, so that the SDK does not close under it.
    co_await m_alertService->show(m_screen, AlertType::defaultError);
    m_sdkManager->closeSdk();
}

/// The screen stays usable while a finger or the bank's app is awaited, since neither may ever come. An
/// answer that comes after the customer has begun to pay, or has opened something else, must not cut in.
bool CardAccess::hasCustomerMovedOn() const
{
    const auto* sheet = m_screen ? m_screen->contentNC() : nullptr;
    // The loading view found here may be the flow's own, so this has to be asked before
    // `showLoading` or after `hideLoading`.
    return !sheet || sheet->topScreen() != m_screen || LoadingView::of(m_screen->view());
}

void CardAccess::showLoading()
{
    // The flag marks the loading view as put up by this flow. When `run` calls this after the
    // bank's app has confirmed, the view is already up and nothing happens.
    if (m_screen && !std::exchange(m_showsLoading, true))
        m_screen->showLoading();
}

void CardAccess::hideLoading()
{
    // The flag is cleared even if the screen is gone, and a loading view that this flow did not
    // show is left alone.
    if (std::exchange(m_showsLoading, false) && m_screen && m_screen->isViewLoaded())
        m_screen->hideLoading();
}

} // namespace kivo
