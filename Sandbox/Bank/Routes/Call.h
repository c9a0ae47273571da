#pragma once

#include "Sandbox/Bank/Books/Books.h"
#include "Sandbox/Bank/Books/Refusal.h"
#include "Sandbox/Bank/Server/Json.h"

#include <initializer_list>

namespace kivo::sandbox {

/// A key that a JSON object must or may have.
struct BodyKey {
    enum Type { text, integer, boolean, object, list };
    enum Presence { required, optional };

    const char* name;
    Type type = text;
    Presence presence = required;
};

/// Refuses an object with a missing, mistyped or unknown key.
void requireKeys(const Json& value, std::initializer_list<BodyKey> keys);

/// One request on its way through a handler, with the checks that handlers share. Each check throws a
/// `Refusal`. A handler reads the body first; the later checks then cover the keys that they know.
struct Call {
    void readBody(std::initializer_list<BodyKey> keys);
    /// Empty for an optional key that is absent.
    std::string text(const char* key) const { return body.value(key, ""); }
    void requireIfPresent(const char* key, const std::string& expected) const;
    void requireHeader(const char* name, const std::string& expected) const;

    /// The headers that the SDK puts on every request to the gateway and the ID service.
    void requireCommonHeaders() const;
    void requireNoCredentials() const;
    void requireMerchantKey() const;
    /// Gives the order that the headers name, without looking at the key or the body.
    const Order& requireOrderHeaders() const;
    void requireStickyValues(const Session& session) const;
    /// For a host other than the gateway, which has no use for the gateway's routing.
    void requireNoStickyValues() const;

    /// The order of a request that opens a session. Checks the merchant's key, the order's headers, and
    /// "merchantLogin", "orderId", "bankInvoiceId", "purchase" and "deviceInfo" where the body has them.
    const Order& order() const;
    /// The session named by "sessionId", after the checks of `order`.
    Session& session(std::initializer_list<Session::Kind> kinds = {Session::Kind::customer}) const;
    Session& signedInSession() const;

    Books& books;
    const Host host;
    const Message& message;
    Json body = Json::object();
};

/// What every answer of the gateway carries, and every later request of a session must bring back.
void addStickyValues(Answer& answer);

} // namespace kivo::sandbox
