#pragma once

#include "Sandbox/Bank/Ledger.h"

#include <optional>
#include <string>

namespace kivo::sandbox {

/// What the bank's own app asks of the bank: a `Bank` in the same process, a `RemoteBank` in another.
/// A link that names no session or order of the bank gives no value.
class BankAppBackend {
public:
    virtual ~BankAppBackend() = default;

    /// The order that a sign-in link or an invoice link is about.
    virtual std::optional<Order> orderOfLink(const std::string& link) = 0;

    /// Both give the merchant's return URL with the answer in its query, for the app to open.
    virtual std::optional<std::string> approveSignIn(const std::string& link) = 0;
    virtual std::optional<std::string> declineSignIn(const std::string& link) = 0;

    /// Pays the order of an invoice link with the first card that covers it. False when the bank refuses.
    virtual bool payInvoice(const std::string& link) = 0;

    /// The JSON record that the app keeps in the shared keychain item for the seamless sign-in.
    virtual std::string issueAppToken() = 0;
};

} // namespace kivo::sandbox
