#include "Sandbox/Bank/RemoteBank.h"

#include "Sandbox/Bank/Server/HttpsClient.h"
#include "Sandbox/Bank/Server/Json.h"

#include <fstream>

namespace kivo::sandbox {
namespace {

Order toOrder(const Json& order)
{
    return {order.at("invoiceId"), order.at("number"), order.at("amount")};
}

std::optional<std::string> toOptionalText(const Json& value)
{
    return value.is_null() ? std::nullopt : std::optional(value.get<std::string>());
}

} // namespace

struct RemoteBank::Private {
    Json ask(const std::string& operation, const Json& arguments = Json::object())
    {
        const auto answer = client.send({.method = "POST",
                                         .path = "/" + operation,
                                         .headers = {{"Content-Type", "application/json"}},
                                         .body = toText(arguments)});
        if (!answer || answer->status != 200)
            throw std::runtime_error("The sandbox bank did not answer " + operation);
        return parseJson(answer->body);
    }

    HttpsClient client;
};

RemoteBank::RemoteBank(const std::filesystem::path& settingsFile)
{
    const auto settings = Json::parse(std::ifstream(settingsFile), nullptr, false);
    if (!settings.contains("sandboxControl"))
        throw std::runtime_error(settingsFile.string() + " was not written by a sandbox bank");
    // The client cannot be moved, so its holder is built in place: make_unique cannot build an aggregate so.
    // NOLINTNEXTLINE(modernize-make-unique)
    m_private.reset(new Private{HttpsClient(settings["sandboxControl"], settings.at("trustAnchors").at(0))});
}

RemoteBank::~RemoteBank() = default;

Merchant RemoteBank::merchant()
{
    const auto answer = m_private->ask("merchant");
    return {answer.at("login"), answer.at("apiKey"), answer.at("name")};
}

Order RemoteBank::registerOrder(std::int64_t amount)
{
    return toOrder(m_private->ask("register-order", {{"amount", amount}}));
}

std::string RemoteBank::currentCode()
{
    return m_private->ask("current-code");
}

std::vector<std::int64_t> RemoteBank::charges(const Order& order)
{
    return m_private->ask("charges", {{"invoiceId", order.invoiceId}});
}

RefreshCookies RemoteBank::issueRefreshCookies()
{
    const auto answer = m_private->ask("issue-refresh-cookies");
    return {answer.at("idKey"), answer.at("refreshData")};
}

std::optional<Order> RemoteBank::orderOfLink(const std::string& link)
{
    const auto answer = m_private->ask("order-of-link", {{"link", link}});
    return answer.is_null() ? std::nullopt : std::optional(toOrder(answer));
}

std::optional<std::string> RemoteBank::approveSignIn(const std::string& link)
{
    return toOptionalText(m_private->ask("approve-sign-in", {{"link", link}}));
}

std::optional<std::string> RemoteBank::declineSignIn(const std::string& link)
{
    return toOptionalText(m_private->ask("decline-sign-in", {{"link", link}}));
}

bool RemoteBank::payInvoice(const std::string& link)
{
    return m_private->ask("pay-invoice", {{"link", link}});
}

std::string RemoteBank::issueAppToken()
{
    return m_private->ask("issue-app-token");
}

} // namespace kivo::sandbox
