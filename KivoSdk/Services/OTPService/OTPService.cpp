/*
 * Requests and confirms one-time codes over two routes, ordinary and bound-card, chosen from the
 * pay strategy in both public calls. The ordinary route keeps the gateway's answer in
 * `m_otpModel`; the bound-card route puts it into the shared `AuthManager`. Each bound-card
 * request goes through `runBindingStep`, which reports start and failure, while the caller reports
 * success. Confirming under `payWithBinding` continues straight into the payment.
 */
#include "KivoSdk/Services/OTPService/OTPService.h"

#include "KivoSdk/Network/Targets/OTPTarget.h"
#include "KivoSdk/Network/Targets/PayBindingTarget.h"
#include "KivoSdk/Resources/TextHelpers.h"

using namespace Qt::StringLiterals;

namespace kivo {

// `m_events` takes the member `m_sdkManager`, as the parameter is already moved from by then; so
// `m_sdkManager` must stay declared before `m_events`.
DefaultOTPService::DefaultOTPService(std::shared_ptr<NetworkService> network,
                                     std::shared_ptr<SDKManager> sdkManager,
                                     std::shared_ptr<UserService> userService,
                                     std::shared_ptr<AuthManager> authManager,
                                     std::shared_ptr<AnalyticsManager> analytics)
    : m_network(std::move(network))
    , m_sdkManager(std::move(sdkManager))
    , m_userService(std::move(userService))
    , m_authManager(std::move(authManager))
    , m_events(std::move(analytics), m_sdkManager, std::nullopt)
{
}

Task<> DefaultOTPService::createOtp()
{
    return m_sdkManager->payStrategy().usesBoundCard() ? createBindingOtp() : createSmsOtp();
}

Task<> DefaultOTPService::confirmOtp(QString code, QString cardNumber)
{
    // Both routes receive only the hash of the code followed by the card number. The order
    // matters, as swapping the two gives another hash.
    const auto hash = sha256Hex((code + cardNumber).toUtf8());
    return m_sdkManager->payStrategy().usesBoundCard() ? confirmBindingOtp(hash) : confirmSmsOtp(hash);
}

Task<> DefaultOTPService::createSmsOtp()
{
    const auto order = m_sdkManager->authInfo().value_or(AuthInfo());
    const auto& card = m_userService->selectedCard();
    // The answer is stored before it is checked, so `otpModel()` also shows a refusal after
    // `OTPError` is thrown. Without a selected card the payment id is 0.
    m_otpModel = co_await m_network->request<OTPModel>(
        OTPTarget::createOtpSdk({.bankInvoiceId = order.orderId.value_or(QString()),
                                 .sessionId = sessionId(),
                                 .paymentId = card ? card->paymentID : 0}));
    if (m_otpModel->errorCode != u"0")
        throw OTPError(*m_otpModel);
}

Task<> DefaultOTPService::confirmSmsOtp(QString hash)
{
    const auto order = m_sdkManager->authInfo().value_or(AuthInfo());
    return m_network->send(OTPTarget::confirmOtp({.bankInvoiceId = order.orderId.value_or(QString()),
                                                  .otpHash = std::move(hash),
                                                  .merchantLogin = order.merchantLogin.value_or(QString()),
                                                  .sessionId = sessionId()}));
}

// `step` and `send` are taken by value so that they live in the coroutine's frame until the
// request ends. Only an `SDKError` is reported as a failure; other exceptions pass through
// unreported.
template<typename Send, typename Reply>
Reply DefaultOTPService::runBindingStep(QString step, Send send)
{
    sendBindingOtpEvent(BindingStage::Start, step);
    try {
        co_return co_await send();
    } catch (const SDKError& error) {
        sendBindingOtpEvent(BindingStage::Fail, step, {{AnalyticsKey::Reason, error.description}});
        throw;
    }
}

Task<> DefaultOTPService::createBindingOtp()
{
    const auto step = u"Create"_s;
    const auto answer = co_await runBindingStep(step, [this] {
        return m_network->request<BindingOtpModel>(PayBindingTarget::createBindingOtp(sessionId()));
    });
    m_authManager->bindingOtpModel = answer;
    sendBindingOtpEvent(BindingStage::Good, step,
                        {{AnalyticsKey::HasAdditionalCards, flagParameter(!answer.cardNumber.isEmpty())}});
}

Task<> DefaultOTPService::confirmBindingOtp(QString hash)
{
    const auto step = u"Confirm"_s;
    const auto target = PayBindingTarget::confirmBindingOtp({.sessionId = sessionId(), .hashNumber = hash});
    co_await runBindingStep(step, [&] { return m_network->send(target); });
    sendBindingOtpEvent(BindingStage::Good, step);

    // By now the code is confirmed and reported as such, so a failed payment is reported under a
    // step of its own and thrown to the caller of `confirmOtp`.
    if (m_sdkManager->payStrategy() == PayStrategy::payWithBinding)
        co_await payAfterConfirm();
    else
        sendBindingOtpEvent(BindingStage::Good, u"ConfirmOnly"_s,
                            {{AnalyticsKey::Reason, u"BindingPayment"_s}});
}

Task<> DefaultOTPService::payAfterConfirm()
{
    const auto step = u"PayAfterConfirm"_s;
    const auto pay = [this] { return m_network->sendPayment(PayBindingTarget::payBinding(sessionId())); };
    co_await runBindingStep(step, [&] { return m_sdkManager->sendPayingRequest(pay); });
    // Reached only when the payment did not throw, so a failed one records no success here.
    m_sdkManager->setResult(KivoState::success);
    sendBindingOtpEvent(BindingStage::Good, step);
}

void DefaultOTPService::sendBindingOtpEvent(BindingStage stage, const QString& step,
                                            AnalyticsParameters parameters) const
{
    parameters[AnalyticsKey::Step] = step;
    m_events.send(u"BindingOTP"_s, stage, std::move(parameters));
}

} // namespace kivo
