#include "Sandbox/Bank/Routes/Routes.h"
#include "Sandbox/Bank/Server/Crypto.h"
#include "Sandbox/Bank/Server/Text.h"

#include <algorithm>

namespace kivo::sandbox {
namespace {

using enum BodyKey::Type;
using enum BodyKey::Presence;

void sendCode(Books& books, Session& session, std::vector<std::string> cardNumbers)
{
    session.code = books.sendCode();
    session.code->cardNumbers = std::move(cardNumbers);
    session.isCodeConfirmed = false;
}

Answer confirm(Session& session, const std::string& hash)
{
    require(session.code.has_value(), "no one-time code has been sent");
    require(hasShape(hash, std::string(64, 'x')), "malformed otpHash");

    auto& code = *session.code;
    const bool isRight = std::ranges::any_of(
        code.cardNumbers, [&](const std::string& number) { return sha256(code.digits + number) == hash; });
    if (code.attemptsLeft > 0 && isRight) {
        session.isCodeConfirmed = true;
        return done();
    }
    if (--code.attemptsLeft <= 0)
        decline(GatewayCode::attemptsUsedUp, "Попытки ввода кода закончились");
    decline(GatewayCode::wrongCode, "Неверный код. Осталось попыток: " + std::to_string(code.attemptsLeft));
}

Answer createOtp(Call& call)
{
    call.readBody({{"bankInvoiceId"}, {"sessionId"}, {"paymentId", integer}});
    auto& session = call.session();
    const auto& customer = call.books.setup.customer;
    const bool isAtSignIn = session.signInReview == Session::Review::raised;
    require(session.isSignedIn || isAtSignIn, "the customer has not signed in");

    if (isAtSignIn && call.body["paymentId"] == 0) {
        // No card is chosen yet, but the client may hold the number of a bound card that it fell back from.
        std::vector<std::string> numbers = {""};
        for (const auto& card : customer.boundCards)
            numbers.push_back(card.number);
        sendCode(call.books, session, numbers);
    } else {
        sendCode(call.books, session, {call.books.card(call.body["paymentId"]).number});
    }
    return jsonAnswer({{"errorCode", "0"}, {"mobilePhone", maskedPhone(customer.phone)}});
}

Answer confirmOtp(Call& call)
{
    call.readBody({{"bankInvoiceId"}, {"otpHash"}, {"sessionId"}, {"merchantLogin", text, optional}});
    return confirm(call.session(), call.text("otpHash"));
}

Session& boundCardSession(const Call& call)
{
    return call.session({Session::Kind::boundCard, Session::Kind::legacyBoundCard});
}

Answer createBindingOtp(Call& call)
{
    call.readBody({{"sessionId"}});
    auto& session = boundCardSession(call);
    sendCode(call.books, session, {session.boundCard.number});
    return jsonAnswer({{"mobilePhone", maskedPhone(call.books.setup.customer.phone)},
                       {"cardNumber", session.boundCard.number}});
}

Answer confirmBindingOtp(Call& call)
{
    call.readBody({{"sessionId"}, {"otpHash"}});
    return confirm(boundCardSession(call), call.text("otpHash"));
}

} // namespace

Routes codeRoutes()
{
    return {
        {Endpoint::createOtp, "POST", "/sdk-gateway/v1/createOtp", createOtp},
        {Endpoint::confirmOtp, "POST", "/sdk-gateway/v1/confirmOtp", confirmOtp},
        {Endpoint::createBindingOtp, "POST", "/sdk-gateway/v1/createBindingOtp", createBindingOtp},
        {Endpoint::confirmBindingOtp, "POST", "/sdk-gateway/v1/confirmBindingOtp", confirmBindingOtp},
    };
}

} // namespace kivo::sandbox
