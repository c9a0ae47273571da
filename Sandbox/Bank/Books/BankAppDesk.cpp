/*
 * Answers a bank app's links from the shared books. A link counts as a sign-in, found through its
 * state, or as an invoice, found through its invoice id. Approving or declining a sign-in yields
 * the return URL, while paying an invoice goes through Books::charge. A link that matches nothing
 * gives an empty optional or false rather than a Refusal.
 */
#include "Sandbox/Bank/Books/BankAppDesk.h"

#include "Sandbox/Bank/Server/Crypto.h"
#include "Sandbox/Bank/Server/Json.h"
#include "Sandbox/Bank/Server/Text.h"

#include <ctime>

namespace kivo::sandbox {

std::optional<Order> BankAppDesk::orderOfLink(const std::string& link)
{
    const auto* session = sessionOfLink(link);
    return session ? session->order : invoiceOfLink(link);
}

std::optional<std::string> BankAppDesk::approveSignIn(const std::string& link)
{
    auto* session = sessionOfLink(link);
    if (!session)
        return std::nullopt;
    // The app keeps the consent that it gave for an order, and answers the first sign-in of the gateway's
    // next session for the same order with the same code. Within one session each sign-in has a code of its
    // own.
    auto& grant = m_books.bankAppGrants[session->order.invoiceId];
    // Session A gets code c1. Session B for the same order gets c1 again, but its second sign-in
    // gets a new c2, which the next session then starts with. The session id is stored only after
    // this test, because the test compares with the grant before.
    if (grant.sessionId == session->id || grant.code.empty())
        grant.code = randomHex();
    grant.sessionId = session->id;
    session->authCodes[grant.code] = "vemo";
    return withQuery(session->redirectUri, "status=success&code=" + grant.code + "&state=" + session->state);
}

std::optional<std::string> BankAppDesk::declineSignIn(const std::string& link)
{
    const auto* session = sessionOfLink(link);
    if (!session)
        return std::nullopt;
    return withQuery(session->redirectUri, "status=fail&error=access_denied&state=" + session->state);
}

bool BankAppDesk::payInvoice(const std::string& link)
{
    const auto order = invoiceOfLink(link);
    // Books::charge throws a Refusal for a paid order, so that case must become a plain false
    // here.
    if (!order || m_books.paidInvoices.contains(order->invoiceId))
        return false;
    for (const auto& card : m_books.setup.customer.cards) {
        // The first card in list order that covers the whole amount pays. The amount is not split
        // between cards, and payment accounts are not tried.
        if (card.balance >= order->amount) {
            m_books.charge(*order, order->amount, Charge::Way::bankApp, card.number);
            return true;
        }
    }
    return false;
}

std::string BankAppDesk::issueAppToken()
{
    const auto token = randomHex(48);
    m_books.appTokens.insert(token);
    return toText({{"appToken", token},
                   {"dateOfRecieving", static_cast<double>(std::time(nullptr))},
                   {"authType", "app"}});
}

// The pointer leads into the books' own map, so an auth code added through it stays with the
// session.
Session* BankAppDesk::sessionOfLink(const std::string& link)
{
    if (link.find("://auth/sign-in?") == std::string::npos)
        return nullptr;
    return m_books.sessionWithState(queryItem(link, "state"));
}

std::optional<Order> BankAppDesk::invoiceOfLink(const std::string& link) const
{
    const auto order = m_books.orders.find(queryItem(link, "bankInvoiceId"));
    if (order == m_books.orders.end() || link.find("://vemopay/invoicing/v2?") == std::string::npos
        || queryItem(link, "operationType") != "app2app")
        return std::nullopt;
    return order->second;
}

} // namespace kivo::sandbox
