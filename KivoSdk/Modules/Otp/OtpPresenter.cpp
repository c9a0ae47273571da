/*
 * Runs the code screen: it counts down to a resend, requests and confirms codes, and decides how
 * the screen ends. resendCode and confirm show the loading view and start a task, which awaits the
 * service and then gives typing back, shows an alert or leaves. viewDidLoad must come first,
 * because the other entry points use the view without a check. The pay strategy is read after a
 * code has been answered, and it selects between the possible endings.
 */
#include "KivoSdk/Modules/Otp/OtpPresenter.h"

#include "KivoSdk/Modules/Otp/OtpVC.h"
#include "KivoSdk/Resources/L10n.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

constexpr int secondsBeforeResend = 45;

/// These leave the customer on the screen, to type a code again.
bool isShownInline(const SDKError& error)
{
    return error.is(ErrorCode::incorrectCode) || error.is(ErrorCode::timeOut)
           || error.is(ErrorCode::bankAppNotInstalled);
}

} // namespace

OtpPresenter::OtpPresenter(Answer<> answer, OtpRouter router, std::shared_ptr<OTPService> otpService,
                           std::shared_ptr<UserService> userService, std::shared_ptr<AuthManager> authManager,
                           std::shared_ptr<SDKManager> sdkManager, std::shared_ptr<AlertService> alertService,
                           std::shared_ptr<AnalyticsManager> analytics)
    : m_answer(std::move(answer))
    , m_router(std::move(router))
    , m_otpService(std::move(otpService))
    , m_userService(std::move(userService))
    , m_authManager(std::move(authManager))
    , m_sdkManager(std::move(sdkManager))
    , m_alertService(std::move(alertService))
    , m_analytics(std::move(analytics))
{
    m_timerManager.maxSec = secondsBeforeResend;
    m_timerManager.updateAction = [this](int secondsLeft) { countdownDidTick(secondsLeft); };
}

void OtpPresenter::viewDidLoad(OtpVC* view)
{
    m_view = view;
    m_router.setViewController(view);
    startCountdown();
    m_view->setTitle(L10n::Otp::titleLabelMessageTitle(phoneNumber()));
}

void OtpPresenter::resendCode()
{
    // The wait begins with the tap and not with the answer, which also disables the link while the
    // request is running.
    startCountdown();
    m_view->clearCode();
    m_view->setError({});
    m_view->showLoading();
    startTask(shared_from_this(), &OtpPresenter::requestCode);
}

void OtpPresenter::confirm(const QString& code)
{
    sendTouch(u"Next"_s);
    m_view->showLoading();
    startTask(shared_from_this(), &OtpPresenter::confirmCode, code);
}

void OtpPresenter::codeDidChange()
{
    if (m_state != OtpViewState::error)
        return;
    m_view->setError({});
    // Not rendered, or a resend button that is already available would be switched off for good.
    m_state = OtpViewState::waiting;
}

void OtpPresenter::back()
{
    sendTouch(u"Back"_s);
    m_sdkManager->closeSdk();
}

void OtpPresenter::setState(OtpViewState state)
{
    m_state = state;
    m_view->render(state);
}

void OtpPresenter::startCountdown()
{
    m_timerManager.start();
    setState(OtpViewState::waiting);
    // The link tells the wait from its start; before the first second has passed it would be blank and
    // nameless.
    countdownDidTick(m_timerManager.maxSec);
}

void OtpPresenter::countdownDidTick(int secondsLeft)
{
    // The timer may still tick after the screen is gone.
    if (!m_view)
        return;
    // From 45 down to 1 only the title changes; at 0 the state becomes ready, which enables the
    // link.
    if (secondsLeft > 0) {
        m_view->setResendTitle(L10n::Otp::timeButtonRepeatIsNotActive(QString::number(secondsLeft)));
        return;
    }
    setState(OtpViewState::ready);
    m_view->setResendTitle(L10n::Otp::timeButtonRepeatIsActive());
}

Task<> OtpPresenter::requestCode()
{
    const auto requested = co_await attempt(m_otpService->createOtp());
    // The view may have been destroyed during the request, and then there is nothing left to
    // update.
    if (!m_view)
        co_return;

    // Success returns to typing. A missing connection offers a retry, which runs the whole resend
    // again with a new countdown; refusing it, or losing the view while the alert is open, closes
    // the SDK. Other errors close it after an alert.
    if (requested)
        m_view->resumeTyping();
    else if (const auto& error = requested.error(); !error.is(ErrorCode::noInternetConnection))
        co_await closeAfterAlert(error.description.isEmpty() ? AlertType::defaultError
                                                             : AlertType::serverError);
    else if (co_await m_alertService->show(m_view, AlertType::noInternet) == AlertResult::approve && m_view)
        resendCode();
    else
        m_sdkManager->closeSdk();
}

// The code is taken by value, because a reference parameter would leave the coroutine holding the
// caller's string across the await.
Task<> OtpPresenter::confirmCode(QString code)
{
    const auto confirmed = co_await attempt(m_otpService->confirmOtp(code, cardNumber()));
    if (!m_view)
        co_return;

    // Under payWithBinding the answer is not called; the success alert closes the SDK instead.
    if (!confirmed)
        co_await handleConfirmationFailure(confirmed.error());
    else if (m_sdkManager->payStrategy() == PayStrategy::payWithBinding)
        co_await closeAfterAlert(AlertType::payWithBindingSuccess);
    else
        m_view->leave(m_answer);
}

Task<> OtpPresenter::handleConfirmationFailure(SDKError error)
{
    // Comes first for every failure, so the field is emptied in red even when an alert follows.
    setState(OtpViewState::error);
    m_sdkManager->setError({error.publicDescription});

    const bool isOutOfAttempts = error.is(ErrorCode::tryingError);
    // Tested before the strategy, so that a mistyped code keeps a customer with a bound card on
    // the screen too.
    if (isShownInline(error)) {
        m_view->setError(error.description.isEmpty() ? error.publicDescription : error.description);
        m_view->resumeTyping();
    } else if (m_sdkManager->payStrategy().usesBoundCard()) {
        co_await offerAnotherCard(isOutOfAttempts ? AlertType::bindingTryingError : AlertType::bindingError);
    } else {
        co_await closeAfterAlert(isOutOfAttempts ? AlertType::tryingError : AlertType::defaultError);
    }
}

Task<> OtpPresenter::offerAnotherCard(AlertType::Plain type)
{
    // Only cancel closes the SDK. After any other result the strategy is switched to pay before
    // the auth route opens, so that the route starts under the new one.
    if (co_await m_alertService->show(m_view, type) == AlertResult::cancel) {
        m_sdkManager->closeSdk();
        co_return;
    }
    m_sdkManager->setPayStrategy(PayStrategy::pay);
    m_router.presentAuth();
}

Task<> OtpPresenter::closeAfterAlert(AlertType::Plain type)
{
    co_await m_alertService->show(m_view, type);
    m_sdkManager->closeSdk();
}

QString OtpPresenter::phoneNumber() const
{
    // The OTP service's number wins, then the one in the binding model; with neither, the title
    // shows the word "none".
    if (const auto& answer = m_otpService->otpModel(); answer && answer->mobilePhone)
        return *answer->mobilePhone;
    const auto& boundCard = m_authManager->bindingOtpModel;
    return boundCard ? boundCard->mobilePhone : u"none"_s;
}

QString OtpPresenter::cardNumber() const
{
    // A selected card takes precedence over the bound one. With neither, the code is sent along
    // with an empty card number.
    if (const auto& card = m_userService->selectedCard())
        return card->cardNumber;
    const auto& boundCard = m_authManager->bindingOtpModel;
    return boundCard ? boundCard->cardNumber : QString();
}

void OtpPresenter::sendTouch(const QString& control)
{
    m_analytics->sendEvent(EventBuilder{.base = u"Touch"_s, .value = control}.build(),
                           m_view->analyticsName());
}

} // namespace kivo
