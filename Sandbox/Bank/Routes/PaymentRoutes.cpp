#include "Sandbox/Bank/Books/FraudMonitoring.h"
#include "Sandbox/Bank/Routes/Routes.h"
#include "Sandbox/Bank/Server/Crypto.h"
#include "Sandbox/Bank/Server/Text.h"

namespace kivo::sandbox {
namespace {

using enum BodyKey::Type;
using enum BodyKey::Presence;

bool asksForInstalments(const Call& call)
{
    require(call.body.value("isBnplEnabled", true), "isBnplEnabled is sent only when it is true");
    return call.body.contains("isBnplEnabled");
}

/// What stands between a signed-in customer and either way of paying.
void clearForPayment(const Books& books, Session& session)
{
    books.declineIfPaid(session.order);
    require(!session.needsCode || session.isCodeConfirmed, "the one-time code has not been confirmed");
    session.needsCode = false;
    monitor(session, MonitoredStep::payment, books.setup.behaviour.atPayment);
}

Answer pay(Books& books, const Order& order, const Card& card, Charge::Way way)
{
    auto amount = order.amount;
    if (way == Charge::Way::instalments) {
        if (books.setup.behaviour.instalments != Instalments::offered)
            decline(GatewayCode::instalmentsRefused, "Отказано в оплате частями");
        amount = books.instalmentsOf(order).front();
    } else if (way == Charge::Way::points) {
        amount -= books.pointsFor(order) * 100;
    }

    if (card.balance < amount)
        decline(GatewayCode::noMoney, "Недостаточно средств");
    books.charge(order, amount, way, card.number);
    return done();
}

Answer payOnline(Call& call)
{
    call.readBody({{"sessionId"},
                   {"deviceInfo"},
                   {"paymentId", integer},
                   {"priorityCardOnly", boolean},
                   {"isBnplEnabled", boolean, optional},
                   {"paymentInBonuses", boolean, optional},
                   {"sumBonuses", text, optional},
                   {"orderId", text, optional},
                   {"merchantLogin", text, optional}});
    auto& session = call.signedInSession();
    auto& books = call.books;
    const auto& card = books.card(call.body["paymentId"]);

    auto way = asksForInstalments(call) ? Charge::Way::instalments : Charge::Way::card;
    if (call.body.value("paymentInBonuses", false)) {
        require(way == Charge::Way::card, "points and instalments in one payment");
        require(call.text("sumBonuses") == std::to_string(books.pointsFor(session.order)),
                "sumBonuses is not the sum that was offered");
        way = Charge::Way::points;
    } else {
        require(!call.body.contains("sumBonuses"), "sumBonuses without paymentInBonuses");
    }

    clearForPayment(books, session);
    return pay(books, session.order, card, way);
}

std::string resolutionOf(const Call& call)
{
    if (!call.body.contains("fraudMonInfo"))
        return {};
    requireKeys(call.body["fraudMonInfo"], {{"resolution"}});
    const std::string resolution = call.body["fraudMonInfo"]["resolution"];
    require(resolution == "CONFIRMED_GENUINE" || resolution == "CONFIRMED_FRAUD" || resolution == "UNKNOWN",
            "unknown resolution");
    return resolution;
}

/// The customer's "it was not me" or "I do not know". At sign-in no card has been chosen yet.
Answer disown(const Call& call)
{
    auto& session = call.session();
    if (session.signInReview != Session::Review::raised)
        call.books.card(call.body["paymentId"]);
    session.isDisowned = true;
    return jsonAnswer(Json::object());
}

Answer paymentToken(Call& call)
{
    call.readBody({{"sessionId"},
                   {"deviceInfo"},
                   {"paymentId", integer},
                   {"fraudMonInfo", object, optional},
                   {"isBnplEnabled", boolean, optional},
                   {"orderId", text, optional},
                   {"merchantLogin", text, optional},
                   {"purchase", object, optional}});
    const auto resolution = resolutionOf(call);
    if (!resolution.empty() && resolution != "CONFIRMED_GENUINE")
        return disown(call);

    auto& session = call.signedInSession();
    PaymentToken token{session.id, call.books.card(call.body["paymentId"]).id};
    if (asksForInstalments(call))
        token.instalmentInvoiceId = randomHex();
    // Unlike the online payment, this request can carry the customer's answer, so a review waits for it.
    if (resolution.empty() && session.paymentReview == Session::Review::raised)
        session.paymentReview = Session::Review::notRaised;
    clearForPayment(call.books, session);

    const auto value = randomHex();
    call.books.paymentTokens[value] = token;
    return jsonAnswer(
        {{"paymentToken", value},
         {"initiateBankInvoiceId", token.instalmentInvoiceId.value_or(session.order.invoiceId)}});
}

void requireInstalmentMerchant(const Call& call, const std::string& invoiceId)
{
    const auto login = call.text("merchantLogin");
    require(login == "bnpl-nrvk" || login == "bnpl_nrvk", "not the instalment merchant's login");
    require(call.message.header("Authorization")
                == (login == "bnpl_nrvk" ? agreed::iftInstalmentKey : agreed::instalmentKey),
            "not the instalment merchant's API key");
    require(call.text("orderId") == invoiceId, "not the instalment order's id");
}

Answer paymentOrder(Call& call)
{
    call.readBody({{"operationId"},
                   {"paymentToken"},
                   {"orderId", text, optional},
                   {"merchantLogin", text, optional},
                   {"jsonParams", object, optional}});
    if (call.body.contains("jsonParams"))
        requireKeys(call.body["jsonParams"], {{"ip"}});
    const auto operation = call.text("operationId");
    require(hasShape(operation, std::string(32, 'x')), "malformed operationId");

    auto& books = call.books;
    require(books.paymentTokens.contains(call.text("paymentToken")), "unknown paymentToken");
    const auto& token = books.paymentTokens.at(call.text("paymentToken"));
    const auto& session = books.sessions.at(token.sessionId);
    if (token.instalmentInvoiceId)
        requireInstalmentMerchant(call, *token.instalmentInvoiceId);
    const auto& order = token.instalmentInvoiceId ? call.requireOrderHeaders() : call.order();
    require(order.invoiceId == session.order.invoiceId, "the paymentToken belongs to another order");
    call.requireStickyValues(session);
    const auto& card = books.card(token.cardId);

    const auto [first, isNew] = books.answersByOperation.try_emplace(operation);
    if (isNew) {
        try {
            first->second = pay(books, order, card,
                                token.instalmentInvoiceId ? Charge::Way::instalments : Charge::Way::card);
        } catch (const Refusal& refusal) {
            first->second = refusal.answer;
        }
    }
    return first->second;
}

} // namespace

Routes paymentRoutes()
{
    return {
        {Endpoint::payOnline, "POST", "/sdk-gateway/v2/payOnline", payOnline},
        {Endpoint::paymentToken, "POST", "/sdk-gateway/v1/paymentToken", paymentToken},
        {Endpoint::paymentOrder, "POST", "/sdk-gateway/v1/paymentOrder", paymentOrder},
    };
}

} // namespace kivo::sandbox
