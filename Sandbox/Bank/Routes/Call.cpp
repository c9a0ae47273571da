#include "Sandbox/Bank/Routes/Call.h"

#include "Sandbox/Bank/DeviceReport.h"
#include "Sandbox/Bank/Server/Text.h"

#include <algorithm>

namespace kivo::sandbox {
namespace {

using enum BodyKey::Type;
using enum BodyKey::Presence;

const std::string pod = "gateway-pod-7";
const std::string geoCookie = "north-2";
const std::string routingCookie = "route-41c9";

bool hasType(const Json& value, BodyKey::Type type)
{
    switch (type) {
    case text:
        return value.is_string();
    case integer:
        return value.is_number_integer();
    case boolean:
        return value.is_boolean();
    case object:
        return value.is_object();
    case list:
        return value.is_array();
    }
    return false;
}

void requireShape(const Message& message, const std::string& name, const std::string& shape)
{
    require(hasShape(message.header(name), shape), "missing or malformed header " + name);
}

void requirePurchase(const Json& purchase, const Order& order)
{
    requireKeys(purchase, {{"amount", integer},
                           {"currency"},
                           {"orderNumber"},
                           {"description", text, optional},
                           {"mobilePhone", text, optional},
                           {"recurrent", object, optional}});
    if (purchase.contains("recurrent"))
        requireKeys(purchase["recurrent"], {{"enabled", boolean}, {"expiry"}, {"frequency", integer}});
    require(purchase["amount"] == order.amount, "the purchase is not of the order's amount");
}

} // namespace

void requireKeys(const Json& value, std::initializer_list<BodyKey> keys)
{
    require(value.is_object(), "the body is no JSON object");
    for (const auto& key : keys) {
        if (value.contains(key.name))
            require(hasType(value[key.name], key.type), std::string("wrong type of key ") + key.name);
        else
            require(key.presence == optional, std::string("missing key ") + key.name);
    }
    for (const auto& item : value.items()) {
        require(std::ranges::any_of(keys, [&](const BodyKey& key) { return item.key() == key.name; }),
                "unknown key " + item.key());
    }
}

void Call::readBody(std::initializer_list<BodyKey> keys)
{
    require(message.header("Content-Type").starts_with("application/json"), "the body is not sent as JSON");
    body = parseJson(message.body);
    requireKeys(body, keys);
}

void Call::requireIfPresent(const char* key, const std::string& expected) const
{
    require(!body.contains(key) || body[key] == expected, std::string("wrong value of key ") + key);
}

void Call::requireHeader(const char* name, const std::string& expected) const
{
    require(message.header(name) == expected, std::string("missing or wrong header ") + name);
}

void Call::requireCommonHeaders() const
{
    requireShape(message, "RqUID", std::string(32, 'x'));
    require(books.requestIds.insert(message.header("RqUID")).second, "the same RqUID came twice");
    requireShape(message, "UserTm", "9999-99-99T99:99:99+00:00");
    requireHeader("X-System-Id", "NORVPAY_SDK");
    for (const std::string name : {"userId", "OS", "deviceName", "sdkVersion", "appName"})
        require(!message.header(name).empty(), "missing header " + name);
}

void Call::requireNoCredentials() const
{
    for (const std::string name : {"Authorization", "Cookie", "orderID", "merchantLogin"})
        require(message.header(name).empty(), "this host must not be sent the header " + name);
}

void Call::requireMerchantKey() const
{
    require(message.header("Authorization") == books.setup.merchant.apiKey, "missing or wrong API key");
}

const Order& Call::requireOrderHeaders() const
{
    requireHeader("merchantLogin", books.setup.merchant.login);
    requireShape(message, "x-b3-traceid", std::string(32, 'x'));
    requireShape(message, "x-b3-spanid", std::string(16, 'x'));
    const auto found = books.orders.find(message.header("orderID"));
    require(found != books.orders.end(), "the header orderID names no registered order");
    return found->second;
}

void Call::requireStickyValues(const Session& session) const
{
    if (!session.expectsStickyValues)
        return;
    requireHeader("x-pod-sticky", pod);
    require(message.cookie("X-Geo-Sticky") == geoCookie, "missing or wrong cookie X-Geo-Sticky");
    require(message.cookie("X-KV-D-M") == routingCookie, "missing or wrong cookie X-KV-D-M");
}

void Call::requireNoStickyValues() const
{
    require(!message.headers.contains("x-pod-sticky"), "this host must not be sent the header x-pod-sticky");
    for (const auto* name : {"X-Geo-Sticky", "X-KV-D-M"})
        require(message.cookie(name).empty(), std::string("this host must not be sent the cookie ") + name);
}

const Order& Call::order() const
{
    requireMerchantKey();
    const auto& named = requireOrderHeaders();
    requireIfPresent("merchantLogin", books.setup.merchant.login);
    requireIfPresent("orderId", named.invoiceId);
    requireIfPresent("bankInvoiceId", named.invoiceId);
    if (body.contains("purchase"))
        requirePurchase(body["purchase"], named);
    if (body.contains("deviceInfo")) {
        const auto defect = deviceReportDefect(text("deviceInfo"));
        require(!defect, "deviceInfo: " + defect.value_or(""));
    }
    return named;
}

Session& Call::session(std::initializer_list<Session::Kind> kinds) const
{
    const auto& named = order();
    const auto found =
        books.sessions.find(message.method == "GET" ? message.parameter("sessionId") : text("sessionId"));
    require(found != books.sessions.end(), "unknown sessionId");

    auto& opened = found->second;
    require(opened.order.invoiceId == named.invoiceId, "the session belongs to another order");
    require(std::ranges::count(kinds, opened.kind) > 0, "the session is of another kind");
    requireStickyValues(opened);
    return opened;
}

Session& Call::signedInSession() const
{
    auto& opened = session();
    require(opened.isSignedIn, "the customer has not signed in");
    return opened;
}

void addStickyValues(Answer& answer)
{
    answer.headers.emplace("x-pod-sticky", pod);
    answer.headers.emplace("Set-Cookie", "X-Geo-Sticky=" + geoCookie + "; Path=/; Secure");
    answer.headers.emplace("Set-Cookie", "X-KV-D-M=" + routingCookie + "; Path=/; Secure");
}

} // namespace kivo::sandbox
