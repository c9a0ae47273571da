#pragma once

#include "Sandbox/Bank/Bank.h"
#include "Sandbox/Bank/Server/HttpsClient.h"
#include "Sandbox/Bank/Server/Json.h"

#include <gmock/gmock.h>

namespace kivo::sandbox {

/// A correct client of the sandbox bank, written without the SDK.
class BankFixture : public testing::Test {
protected:
    static constexpr auto returnUrl = "shop://pay";

    /// A path without a leading slash lies under "/sdk-gateway/". Only the gateway is sent its sticky values.
    Message request(const std::string& path, const Json& body, Host host = Host::gateway) const;
    Message payRequest(const Json& changes = Json::object()) const;
    std::optional<Answer> send(const Message& message, Host host = Host::gateway) const;
    /// The body of the answer, which must come.
    Json ask(const Message& message) const;
    Json post(const std::string& path, const Json& body) const { return ask(request(path, body)); }
    Json pay(const Json& changes = Json::object()) const { return ask(payRequest(changes)); }

    Json openSession();
    Message signInRequest(const Json& session);
    /// Starts anew with another order.
    void signIn(std::int64_t amount = 150'000);

    Bank bank;
    Order order = bank.registerOrder();
    std::string sessionId;
};

} // namespace kivo::sandbox
