/*
 * Pays with a bound card, confirmed by a one-time code, and reports the stages to analytics. The
 * main path requests the code, checks the card if asked to, then pays, which ends in a bank form,
 * a success or an error. The legacy path opens a binding session and leaves the payment to the
 * code screen. Failures are reported on their way up and thrown on, so the caller still has to
 * handle them.
 */
#include "KivoSdk/Modules/Auth/AuthAttempt.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

using enum BindingStage;
using Key = AnalyticsKey;

} // namespace

Task<> AuthAttempt::confirmWithOTP(CardCheck check)
{
    const auto step = u"PayBindingWithOTP"_s;
    sendBindingEvent(
        u"BindingOTP"_s, Start,
        {{Key::Step, step}, {Key::HasCheckResult, flagParameter(check == CardCheck::afterCode)}});
    // Covers the whole path, so a failed payment is also reported as a failure of "BindingOTP".
    co_await reportingFailure(payAfterCode(check), u"BindingOTP"_s, step);
}

Task<> AuthAttempt::payAfterCode(CardCheck check)
{
    co_await requestOTPAndPresent();
    sendBindingEvent(u"BindingOTP"_s, Good, {{Key::Step, u"CreateOTP"_s}});

    if (check == CardCheck::afterCode) {
        const auto card = co_await m_services.bindingService->checkBinding();
        // A card that is not accepted ends the path here without an error, so nothing is paid and
        // no failure is reported.
        if (!co_await acceptBoundCard(card, u"AfterOTP"_s))
            co_return;
    }
    const auto step = check == CardCheck::afterCode ? u"AfterOTPAndCheck"_s : u"AfterOTPWithoutCheck"_s;
    sendBindingEvent(u"PayBinding"_s, Start, {{Key::Step, step}});
    co_await payBinding();
}

Task<> AuthAttempt::payBinding()
{
    const auto answer = co_await m_services.bindingService->payBinding();
    AnalyticsParameters parameters{{Key::Step, u"PayBindingResult"_s},
                                   {Key::Result, answer.result},
                                   {Key::HasFormUrl, flagParameter(answer.formUrl.has_value())}};

    // Tested before the result, so an answer with both a form and "success" still opens the form.
    // The form is not awaited, and its outcome is not seen here.
    if (answer.formUrl) {
        sendBindingEvent(u"BindingTDS"_s, Open, parameters);
        m_router->presentThreeDS(*answer.formUrl);
    } else if (answer.result.toLower() == u"success") {
        // Set before the wait for the alert, so the payment's result does not depend on when the
        // customer closes it.
        m_services.sdkManager->setResult(KivoState::success);
        sendBindingEvent(u"BindingDirectPay"_s, Good, parameters);
        co_await closeAfterAlert(AlertType::payWithBindingSuccess);
    } else {
        parameters[Key::Reason] = u"NoFormUrlAndNotSuccess"_s;
        sendBindingEvent(u"PayBinding"_s, Fail, parameters);
        throw SDKError(ErrorCode::noData);
    }
}

Task<> AuthAttempt::startLegacyPayWithBinding()
{
    const auto name = u"PayWithBinding"_s;
    const auto step = u"BindingSessionId"_s;
    sendBindingEvent(name, Start, {{Key::Step, step}});
    // Throws on failure, so the Good event below is sent only for a session that has opened.
    co_await reportingFailure(m_services.authService->startBindingSession(), name, step);
    sendBindingEvent(name, Good, {{Key::Step, step}});

    // In this flow the code screen pays, and ends the payment.
    sendBindingEvent(u"BindingOTP"_s, Open, {{Key::Step, u"PresentOTPScreen"_s}});
    co_await m_router->presentOTP();
}

void AuthAttempt::sendBindingEvent(const QString& name, BindingStage stage, AnalyticsParameters parameters)
{
    // Callers need no check of their own: for a strategy without a bound card the event is
    // dropped.
    if (!strategy().usesBoundCard())
        return;
    BindingEvents(m_services.analytics, m_services.sdkManager, AnlyticsViewName::AuthView)
        .send(name, stage, std::move(parameters));
}

void AuthAttempt::sendBindingFailure(const QString& name, const QString& step, const SDKError& error)
{
    sendBindingEvent(name, Fail,
                     {{Key::Step, step},
                      {Key::ErrorCode, QString::number(error.code)},
                      {Key::Description, error.description}});
}

// The strings are taken by value, so the coroutine's frame owns them while the work is awaited.
Task<> AuthAttempt::reportingFailure(Task<> work, QString name, QString step)
{
    if (const auto done = co_await attempt(std::move(work)); !done) {
        sendBindingFailure(name, step, done.error());
        throw done.error();
    }
}

} // namespace kivo
