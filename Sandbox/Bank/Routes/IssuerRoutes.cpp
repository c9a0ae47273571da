#include "Sandbox/Bank/Routes/Pages.h"
#include "Sandbox/Bank/Routes/Routes.h"
#include "Sandbox/Bank/Server/Text.h"

#include <algorithm>

namespace kivo::sandbox {
namespace {

Session& challengedSession(const Call& call)
{
    auto& sessions = call.books.sessions;
    const auto found = std::ranges::find_if(sessions, [&](const auto& entry) {
        const auto& session = entry.second;
        return session.kind == Session::Kind::boundCard && session.page
               && session.nonce == call.message.parameter("payment");
    });
    require(found != sessions.end(), "no payment waits for this confirmation");
    return found->second;
}

Answer challengePage(const Books& books, const Session& session, const std::string& problem = {})
{
    return webPage("Подтверждение оплаты",
                   "<dl><dt>Магазин<dd>" + escapeHtml(books.setup.merchant.name) + "<dt>Сумма<dd>"
                       + roubles(session.order.amount) + "<dt>Карта<dd>•• "
                       + escapeHtml(session.boundCard.number) + "</dl><p>Введите код из СМС</p>"
                       + codeForm("/challenge/confirm", "payment", session.nonce, problem));
}

Answer showChallenge(Call& call)
{
    auto& session = challengedSession(call);
    const auto domain = call.message.parameter("returnDomain");
    require(domain == agreed::returnDomain || domain == agreed::testReturnDomain,
            "missing or unknown returnDomain");
    session.page->returnUrl = "https://" + domain + "/3dsreturn";
    return challengePage(call.books, session);
}

Answer submitChallenge(Call& call)
{
    auto& books = call.books;
    auto& session = challengedSession(call);
    const auto returnUrl = session.page->returnUrl;
    require(!returnUrl.empty(), "the form came before its page");

    const auto outcome = judgeCodeForm(call.message, session.page->code);
    if (outcome == FormOutcome::tryAgain)
        return challengePage(books, session, wrongCodeProblem);

    session.page.reset();
    if (outcome == FormOutcome::failed || books.paidInvoices.contains(session.order.invoiceId))
        return Answer::redirect(returnUrl + "?state=failure");
    books.charge(session.order, session.order.amount, Charge::Way::boundCard, session.boundCard.number);
    return Answer::redirect(returnUrl + "?state=success");
}

} // namespace

Routes issuerRoutes()
{
    return {
        {Endpoint::issuerPage, "GET", "/challenge", showChallenge, Host::issuer},
        {Endpoint::issuerForm, "POST", "/challenge/confirm", submitChallenge, Host::issuer},
    };
}

} // namespace kivo::sandbox
