#include "Sandbox/Bank/Books/BankAppDesk.h"
#include "Sandbox/Bank/Routes/Routes.h"

namespace kivo::sandbox {
namespace {

Json orderRecord(const Order& order)
{
    return {{"invoiceId", order.invoiceId}, {"number", order.number}, {"amount", order.amount}};
}

std::string readLink(Call& call)
{
    call.readBody({{"link"}});
    return call.text("link");
}

Answer textOrNull(const std::optional<std::string>& text)
{
    return jsonAnswer(text ? Json(*text) : Json());
}

Answer merchant(Call& call)
{
    const auto& shop = call.books.setup.merchant;
    return jsonAnswer({{"login", shop.login}, {"apiKey", shop.apiKey}, {"name", shop.name}});
}

Answer registerOrder(Call& call)
{
    call.readBody({{"amount", BodyKey::integer}});
    const std::int64_t amount = call.body["amount"];
    require(amount >= 0, "a negative amount");
    return jsonAnswer(orderRecord(call.books.registerOrder(amount)));
}

Answer currentCode(Call& call)
{
    return jsonAnswer(call.books.currentCode);
}

Answer charges(Call& call)
{
    call.readBody({{"invoiceId"}});
    return jsonAnswer(call.books.chargesOf(call.text("invoiceId")));
}

Answer issueRefreshCookies(Call& call)
{
    const auto idKey = call.books.saveSignIn();
    return jsonAnswer({{"idKey", idKey}, {"refreshData", call.books.savedSignIns.at(idKey)}});
}

Answer orderOfLink(Call& call)
{
    const auto order = BankAppDesk(call.books).orderOfLink(readLink(call));
    return jsonAnswer(order ? orderRecord(*order) : Json());
}

Answer approveSignIn(Call& call)
{
    return textOrNull(BankAppDesk(call.books).approveSignIn(readLink(call)));
}

Answer declineSignIn(Call& call)
{
    return textOrNull(BankAppDesk(call.books).declineSignIn(readLink(call)));
}

Answer payInvoice(Call& call)
{
    return jsonAnswer(BankAppDesk(call.books).payInvoice(readLink(call)));
}

Answer issueAppToken(Call& call)
{
    return jsonAnswer(BankAppDesk(call.books).issueAppToken());
}

} // namespace

Routes controlRoutes()
{
    return {
        {Endpoint::control, "POST", "/merchant", merchant, Host::control},
        {Endpoint::control, "POST", "/register-order", registerOrder, Host::control},
        {Endpoint::control, "POST", "/current-code", currentCode, Host::control},
        {Endpoint::control, "POST", "/charges", charges, Host::control},
        {Endpoint::control, "POST", "/issue-refresh-cookies", issueRefreshCookies, Host::control},
        {Endpoint::control, "POST", "/order-of-link", orderOfLink, Host::control},
        {Endpoint::control, "POST", "/approve-sign-in", approveSignIn, Host::control},
        {Endpoint::control, "POST", "/decline-sign-in", declineSignIn, Host::control},
        {Endpoint::control, "POST", "/pay-invoice", payInvoice, Host::control},
        {Endpoint::control, "POST", "/issue-app-token", issueAppToken, Host::control},
    };
}

} // namespace kivo::sandbox
