/*
 * Decides whether a sign-in or a payment may go on, and ends the request by throwing when it may
 * not. Each step has its own review in the session, which moves from not raised to raised to
 * passed. That state must be stored before the throw, since the repeated request continues from
 * it. The refusals carry no violation, so they do not count as a client's mistake.
 */
#include "Sandbox/Bank/Books/FraudMonitoring.h"

#include "Sandbox/Bank/Books/Refusal.h"

namespace kivo::sandbox {
namespace {

[[noreturn]] void stop(MonitoredStep step, const char* action, std::optional<std::string> factor = {})
{
    Json result = {{"actionCode", action}, {"isClientBlock", false}, {"formParameters", reviewForm(step)}};
    setIfPresent(result, "confirmMethodFactor", factor);

    // The gateway spells this key in two ways: at payment its "C" is the Cyrillic letter.
    const auto* key = step == MonitoredStep::payment ? "fraudMon\u0421heckResult" : "fraudMonCheckResult";
    throw Refusal{jsonAnswer({{"errorCode", std::to_string(static_cast<int>(GatewayCode::fraudMonitoring))},
                              {"description", "Операция остановлена службой безопасности"},
                              {key, result}},
                             423)};
}

} // namespace

void monitor(Session& session, MonitoredStep step, Verdict verdict)
{
    // Tested before the review state, so even a passed review does not help a denied or disowned
    // session.
    if (verdict == Verdict::deny || session.isDisowned)
        stop(step, "DENY");
    if (verdict == Verdict::unknownAction)
        stop(step, "POSTPONE");

    auto& review = step == MonitoredStep::payment ? session.paymentReview : session.signInReview;
    if (verdict == Verdict::allow || review == Session::Review::passed)
        return;

    // With a hint, the first call raises the review and throws, and the second skips this block
    // and passes. With a code, the first call clears any old code and throws below, as does each
    // repeat until isCodeConfirmed is set.
    if (review == Session::Review::notRaised) {
        review = Session::Review::raised;
        if (verdict == Verdict::hint)
            stop(step, "REVIEW", "HINT");
        // A code that was confirmed earlier does not answer this review.
        session.code.reset();
        session.isCodeConfirmed = false;
    }
    if (verdict == Verdict::code && !session.isCodeConfirmed)
        stop(step, "REVIEW", "SMSP");
    review = Session::Review::passed;
}

Json reviewForm(MonitoredStep step)
{
    const bool isPayment = step == MonitoredStep::payment;
    return {
        {"header", isPayment ? "Это вы оплачиваете заказ?" : "Это вы входите в Норвбанк?"},
        {"text", "Операция показалась нам необычной. Если вас просят её совершить, это мошенники."},
        {"textDecline", "Мы остановили операцию, чтобы защитить ваши деньги"},
        {"buttonConfirmText", "Да, это я"},
        {"buttonDeclineText", "Отменить операцию"},
        {"buttonInformText", "Сообщить о мошенниках"},
        {"cybercabinetUrlIOS", "security"},
        {"cybercabinetUrlAndroid", "security"},
    };
}

} // namespace kivo::sandbox
