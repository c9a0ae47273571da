/*
 * Confirms the bound card's payment with a code, charges the card and acts on the answer.
 * confirmWithOTP runs payAfterCode, which ends in payBinding, the same charge that payDirectly
 * uses without a code. Both run inside reportingFailure, so an error from the charge is recorded
 * under the caller's event name before it travels on.
 */
#include "KivoSdk/Modules/Auth/Flows/BoundCardFlow.h"
#include "KivoSdk/Modules/Auth/Flows/OTPRequest.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

using enum BindingStage;
using Key = AnalyticsKey;

} // namespace

Task<> BoundCardFlow::confirmWithOTP(CardCheck check)
{
    const auto step = u"PayBindingWithOTP"_s;
    m_report.send(u"BindingOTP"_s, Start,
                  {{Key::Step, step}, {Key::HasCheckResult, flagParameter(check == CardCheck::afterCode)}});
    co_await reportingFailure(payAfterCode(check), u"BindingOTP"_s, step);
}

Task<> BoundCardFlow::payAfterCode(CardCheck check)
{
    co_await requestOTPAndPresent(m_otpService, m_screen);
    m_report.send(u"BindingOTP"_s, Good, {{Key::Step, u"CreateOTP"_s}});

    // The card is checked here only if that was not done before the code. A refusal has already
    // shown its alert, so the charge is skipped without an error.
    if (check == CardCheck::afterCode) {
        const auto card = co_await m_bindingService->checkBinding();
        if (!co_await acceptBoundCard(card, u"AfterOTP"_s))
            co_return;
    }
    const auto step = check == CardCheck::afterCode ? u"AfterOTPAndCheck"_s : u"AfterOTPWithoutCheck"_s;
    m_report.send(u"PayBinding"_s, Start, {{Key::Step, step}});
    co_await payBinding();
}

Task<> BoundCardFlow::payBinding()
{
    const auto answer = co_await m_bindingService->payBinding();
    AnalyticsParameters parameters{{Key::Step, u"PayBindingResult"_s},
                                   {Key::Result, answer.result},
                                   {Key::HasFormUrl, flagParameter(answer.formUrl.has_value())}};

    // A form address outranks the result: an answer with both opens 3-D Secure and does not count
    // as paid. Without an address, "SUCCESS" and "success" are equal, and any other result is
    // thrown as noData.
    if (answer.formUrl) {
        m_report.send(u"BindingTDS"_s, Open, parameters);
        m_screen.router().presentThreeDS(*answer.formUrl);
    } else if (answer.result.toLower() == u"success") {
        m_sdkManager->setResult(KivoState::success);
        m_report.send(u"BindingDirectPay"_s, Good, parameters);
        co_await m_screen.closeAfterAlert(AlertType::payWithBindingSuccess);
    } else {
        parameters[Key::Reason] = u"NoFormUrlAndNotSuccess"_s;
        m_report.send(u"PayBinding"_s, Fail, parameters);
        // This failure is recorded twice: as PayBinding just above, then by reportingFailure as
        // BindingError after a direct charge or as BindingOTP after a code.
        throw SDKError(ErrorCode::noData);
    }
}

Task<> BoundCardFlow::startLegacyPayWithBinding()
{
    const auto name = u"PayWithBinding"_s;
    announce(name, u"LegacyPayWithBindingSession"_s);
    const auto step = u"BindingSessionId"_s;
    m_report.send(name, Start, {{Key::Step, step}});
    co_await reportingFailure(m_authService->startBindingSession(), name, step);
    m_report.send(name, Good, {{Key::Step, step}});

    // In this flow the code screen pays, and ends the payment.
    m_report.send(u"BindingOTP"_s, Open, {{Key::Step, u"PresentOTPScreen"_s}});
    co_await m_screen.router().presentOTP();
}

// Records the failure and throws the same error again, so the caller still stops as it would
// without the wrapper.
Task<> BoundCardFlow::reportingFailure(Task<> work, QString name, QString step)
{
    if (const auto done = co_await attempt(std::move(work)); !done) {
        m_report.sendFailure(name, step, done.error());
        throw done.error();
    }
}

} // namespace kivo
