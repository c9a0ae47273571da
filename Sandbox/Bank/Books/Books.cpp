/*
 * Holds the bank's state and the rules for changing it: orders, sessions, codes, saved sign-ins
 * and charges. A session is opened for a registered order and later found by its state. Money goes
 * through charge, which marks the order as paid and leaves a charge and a notice. Refusals leave
 * as thrown Refusal objects, so callers get no error value to check.
 */
#include "Sandbox/Bank/Books/Books.h"

#include "Sandbox/Bank/Books/Refusal.h"
#include "Sandbox/Bank/Server/Crypto.h"
#include "Sandbox/Bank/Server/Text.h"

#include <algorithm>

namespace kivo::sandbox {
namespace {

constexpr std::size_t firstOrderNumber = 10'241;
constexpr std::size_t codeLength = 5;

} // namespace

Order Books::registerOrder(std::int64_t amount)
{
    // The number is fixed before the order is stored: with an empty map it is 10241, with two
    // orders held 10243.
    const Order order{randomHex(), std::to_string(firstOrderNumber + orders.size()), amount};
    return orders[order.invoiceId] = order;
}

Session& Books::openSession(const Order& order, Session::Kind kind)
{
    const auto id = randomHex();
    // A reference into a std::map stays valid while other sessions are added, so the caller can go
    // on filling in this one.
    return sessions[id] = {.id = id,
                           .kind = kind,
                           .order = order,
                           .state = randomHex(),
                           .nonce = randomHex(),
                           .codeChallenge = randomHex(43)};
}

Session* Books::sessionWithState(const std::string& state)
{
    for (auto& [id, session] : sessions) {
        if (session.state == state)
            return &session;
    }
    return nullptr;
}

std::string Books::grantAuthCode(Session& session, const std::string& method, const std::string& returnUrl)
{
    const auto code = randomHex();
    // Earlier codes stay in the map, so a new grant does not cancel one that is still unused.
    session.authCodes[code] = method;
    return withQuery(returnUrl, "status=success&code=" + code + "&state=" + session.state);
}

std::string Books::saveSignIn()
{
    auto idKey = randomHex();
    savedSignIns[idKey] = randomHex(64);
    return idKey;
}

OneTimeCode Books::sendCode()
{
    // Never the same twice running, so that the code before is always a wrong one.
    const auto previous = currentCode;
    while (currentCode == previous)
        currentCode = randomDigits(codeLength);
    notices.push_back({Notice::Kind::oneTimeCode, currentCode});
    return {currentCode, setup.behaviour.codeAttempts};
}

// Both lists are searched to the end, so a payment account wins over a card with the same id. An
// unknown id throws a Refusal that counts as a violation. The reference points into setup and
// lasts only while those lists are left alone.
const Card& Books::card(std::int64_t id) const
{
    const Card* found = nullptr;
    for (const auto* list : {&setup.customer.cards, &setup.customer.paymentAccounts}) {
        if (const auto match = std::ranges::find(*list, id, &Card::id); match != list->end())
            found = &*match;
    }
    require(found != nullptr, "unknown paymentId " + std::to_string(id));
    return *found;
}

std::vector<std::int64_t> Books::instalmentsOf(const Order& order) const
{
    const auto& plan = setup.customer.instalmentPlan;
    const auto parts = std::max(plan.parts, 1);
    std::vector amounts(static_cast<std::size_t>(parts), order.amount / parts);
    // The first part takes the remainder and the commission, so the parts add up exactly. An
    // amount of 1001 in 4 parts with a commission of 50 gives 301, 250, 250, 250. A plan of zero
    // parts counts as one, which avoids a division by zero.
    amounts.front() += order.amount % parts + plan.commission;
    return amounts;
}

std::int64_t Books::pointsFor(const Order& order) const
{
    // The amount is in hundredths of a rouble. With 350 points, 12345 allows 122, 100000 allows
    // all 350, and 50 would give -1, which becomes 0.
    return std::max<std::int64_t>(std::min(order.amount / 100 - 1, setup.customer.points), 0);
}

void Books::declineIfPaid(const Order& order) const
{
    if (paidInvoices.contains(order.invoiceId))
        decline(GatewayCode::alreadyPaid, "Заказ уже оплачен");
}

void Books::charge(const Order& order, std::int64_t amount, Charge::Way way, const std::string& cardNumber)
{
    declineIfPaid(order);
    // Marked before the zero check, so an order that costs nothing more is still paid, though it
    // leaves no charge and no notice.
    paidInvoices.insert(order.invoiceId);
    if (amount == 0)
        return;
    charges.push_back({order.invoiceId, amount, way, cardNumber});
    notices.push_back({Notice::Kind::charge, std::to_string(amount) + ' ' + order.invoiceId});
}

// An empty result does not prove that the order is unpaid, because a zero amount is not recorded
// as a charge.
std::vector<std::int64_t> Books::chargesOf(const std::string& invoiceId) const
{
    std::vector<std::int64_t> amounts;
    for (const auto& taken : charges) {
        if (taken.invoiceId == invoiceId)
            amounts.push_back(taken.amount);
    }
    return amounts;
}

void Books::recordViolation(const std::string& reason)
{
    violations.push_back(reason);
    notices.push_back({Notice::Kind::violation, reason});
}

std::string Books::pictureUrl(const std::string& name) const
{
    return urls.at(Host::pictures) + '/' + name + ".svg";
}

} // namespace kivo::sandbox
