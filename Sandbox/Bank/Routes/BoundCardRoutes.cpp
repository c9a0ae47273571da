#include "Sandbox/Bank/Books/FraudMonitoring.h"
#include "Sandbox/Bank/Routes/Routes.h"

#include <algorithm>

namespace kivo::sandbox {
namespace {

using Review = BoundCard::Review;

constexpr int orderLifetimeSeconds = 1200;

Session& open(const Call& call, Session::Kind kind)
{
    const auto& order = call.order();
    const auto& cards = call.books.setup.customer.boundCards;
    const auto card = std::ranges::find(cards, call.text("bindingId"), &BoundCard::id);
    require(card != cards.end(), "unknown bindingId");
    call.books.declineIfPaid(order);

    auto& session = call.books.openSession(order, kind);
    session.boundCard = *card;
    return session;
}

bool needsCode(const BoundCard& card)
{
    const bool asksForCheck =
        card.feature == "FORCE_TDS" || card.feature == "FORCE_FULL_TDS" || card.feature == "VERIFY";
    return card.review == Review::code || (card.region == "LOCAL" && asksForCheck && card.isBoundThroughBank);
}

Json checkResult(const BoundCard& card)
{
    Json result = {{"bindingNorvpay", card.isBoundThroughBank}};
    setIfPresent(result, "payBinding", card.status);
    setIfPresent(result, "hasAdditionalCards", card.hasAdditionalCards);
    return result;
}

Json reviewResult(Review review)
{
    Json result = {{"actionCode", review == Review::deny ? "DENY" : "REVIEW"},
                   {"formParameters", reviewForm(MonitoredStep::payment)}};
    if (review != Review::deny)
        result["ruleName"] = review == Review::code ? "NORVPAY_OTP" : "NORVPAY_VEMO";
    return result;
}

Answer charge(Books& books, const Session& session)
{
    books.charge(session.order, session.order.amount, Charge::Way::boundCard, session.boundCard.number);
    return jsonAnswer({{"result", "SUCCESS"}});
}

Answer bindingSession(Call& call)
{
    call.readBody({{"bindingId"}, {"orderId"}, {"deviceInfo"}});
    call.requireHeader("X-channel", "app");
    auto& session = open(call, Session::Kind::boundCard);
    const auto& card = session.boundCard;
    session.needsCode = needsCode(card);
    session.isBoundCardChecked = card.review == Review::none;

    Json body = {
        {"sessionId", session.id}, {"orderLifeTime", orderLifetimeSeconds}, {"cardRegion", card.region}};
    setIfPresent(body, "features", card.feature);
    if (card.review != Review::none)
        body["fraudMonCheckResult"] = reviewResult(card.review);
    else if (card.status)
        body["checkResult"] = checkResult(card);
    return jsonAnswer(body);
}

Session& confirmedSession(const Call& call)
{
    call.requireHeader("X-channel", "app");
    auto& session = call.session({Session::Kind::boundCard});
    const auto review = session.boundCard.review;
    require(review == Review::none || review == Review::code, "the fraud monitoring stopped this session");
    require(!session.needsCode || session.isCodeConfirmed, "the one-time code has not been confirmed");
    return session;
}

Answer checkBinding(Call& call)
{
    auto& session = confirmedSession(call);
    session.isBoundCardChecked = true;
    return jsonAnswer(checkResult(session.boundCard));
}

Answer payBinding(Call& call)
{
    call.readBody({{"sessionId"}});
    auto& session = confirmedSession(call);
    const auto& card = session.boundCard;
    require(session.isBoundCardChecked, "the card has not been checked after the review");
    require(card.status == "available" || (card.region != "LOCAL" && card.review == Review::none),
            "the card is not available");
    if (!card.needsThreeDSecure)
        return charge(call.books, session);

    call.books.declineIfPaid(session.order);
    session.page = PendingPage{call.books.sendCode()};
    return jsonAnswer(
        {{"result", "PENDING"},
         {"formUrl", call.books.urls.at(Host::issuer) + "/challenge?payment=" + session.nonce}});
}

Answer legacyBindingSession(Call& call)
{
    call.readBody({{"bindingId"}, {"orderId"}});
    return jsonAnswer({{"sessionId", open(call, Session::Kind::legacyBoundCard).id}});
}

Answer legacyPayBinding(Call& call)
{
    call.readBody({{"sessionId"}});
    const auto& session = call.session({Session::Kind::legacyBoundCard});
    require(session.isCodeConfirmed, "the one-time code has not been confirmed");
    if (session.boundCard.status != "available")
        decline(GatewayCode::cardUnavailable, "Этой картой сейчас нельзя оплатить");
    return charge(call.books, session);
}

} // namespace

Routes boundCardRoutes()
{
    return {
        {Endpoint::bindingSession, "POST", "/sdk-gateway/v3/bindingSession", bindingSession},
        {Endpoint::checkBinding, "GET", "/sdk-gateway/v3/checkBinding", checkBinding},
        {Endpoint::payBinding, "POST", "/sdk-gateway/v2/payBinding", payBinding},
        {Endpoint::legacyBindingSession, "POST", "/sdk-gateway/v1/bindingSession", legacyBindingSession},
        {Endpoint::legacyPayBinding, "POST", "/sdk-gateway/v1/payBinding", legacyPayBinding},
    };
}

} // namespace kivo::sandbox
