/*
 * Builds and sends the requests of a well-behaved client, from which tests then deviate. The order
 * and the session id are shared state: openSession stores the id, signInRequest lets the bank
 * approve the session's deep link and wraps the resulting code, and payRequest pays within that
 * session. signIn runs these steps in order for a new order. A message copies the current values
 * when it is built, so one built earlier keeps its old order and session.
 */
#include "Tests/Sandbox/BankFixture.h"

#include "Sandbox/Bank/DeviceReport.h"
#include "Sandbox/Bank/Server/Crypto.h"
#include "Sandbox/Bank/Server/Text.h"

namespace kivo::sandbox {

// RqUID and the trace ids are drawn anew on each call. The bank reports an RqUID that comes twice,
// so repeat a request by building it again, not by sending the same message.
Message BankFixture::request(const std::string& path, const Json& body, Host host) const
{
    Message message{.method = "POST",
                    .path = path.starts_with('/') ? path : "/sdk-gateway/" + path,
                    .headers = {{"Authorization", bank.merchant().apiKey},
                                {"Content-Type", "application/json"},
                                {"Cookie", "X-Geo-Sticky=north-2; X-KV-D-M=route-41c9"},
                                {"OS", "Linux 6"},
                                {"RqUID", randomHex()},
                                {"UserTm", "2026-05-01T09:30:00+00:00"},
                                {"X-System-Id", "NORVPAY_SDK"},
                                {"X-channel", "app"},
                                {"appName", "Shop"},
                                {"deviceName", "PC"},
                                {"merchantLogin", bank.merchant().login},
                                {"orderID", order.invoiceId},
                                {"sdkVersion", "1.0.0"},
                                {"userId", "someone"},
                                {"x-b3-spanid", randomHex(16)},
                                {"x-b3-traceid", randomHex()},
                                {"x-pod-sticky", "gateway-pod-7"}},
                    .body = body.is_null() ? "" : body.dump()};
    if (host != Host::gateway) {
        message.headers.erase("Cookie");
        message.headers.erase("x-pod-sticky");
    }
    return message;
}

Message BankFixture::payRequest(const Json& changes) const
{
    Json body = {{"sessionId", sessionId},
                 {"deviceInfo", minimalDeviceReport()},
                 {"paymentId", 101},
                 {"priorityCardOnly", true}};
    // A merge patch adds or replaces keys and removes those set to null: {"paymentId": null}
    // yields a body without paymentId.
    body.merge_patch(changes);
    return request("v2/payOnline", body);
}

std::optional<Answer> BankFixture::send(const Message& message, Host host) const
{
    // The client lives for this call only, so each message travels over a connection of its own.
    return HttpsClient(bank.url(host), bank.authorityPem()).send(message);
}

Json BankFixture::ask(const Message& message) const
{
    // Throws if no answer came, but does not look at the status: a refusal with a JSON body is
    // returned like a success.
    return Json::parse(send(message).value().body);
}

Json BankFixture::openSession()
{
    auto session = post("v1/sessionId", {{"redirectUri", returnUrl}, {"orderId", order.invoiceId}});
    // at() throws if the bank opened no session, so a stale id is not used unnoticed.
    sessionId = session.at("sessionId");
    return session;
}

Message BankFixture::signInRequest(const Json& session)
{
    // The session passed in must be the latest one opened, since its deep link is approved here
    // but the body below takes the stored sessionId.
    const auto answer = bank.approveSignIn("norvbank://auth/" + session.value("deeplink", "")).value();
    return request("/norvpay-auth/v2/sdkAuth", {{"sessionId", sessionId},
                                                {"resourceName", "org.example.shop"},
                                                {"redirectUri", returnUrl},
                                                {"authMethod", "vemo"},
                                                {"authCode", queryItem(answer, "code")},
                                                {"state", queryItem(answer, "state")}});
}

void BankFixture::signIn(std::int64_t amount)
{
    // Comes first because opening the session already sends the order's id, in the body and in a
    // header.
    order = bank.registerOrder(amount);
    ASSERT_TRUE(ask(signInRequest(openSession())).contains("userInfo"));
}

} // namespace kivo::sandbox
