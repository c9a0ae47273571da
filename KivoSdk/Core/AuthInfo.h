#pragma once

#include <QString>

#include <optional>

namespace kivo {

/// The merchant's order, as the session and authorisation requests describe it. No pay call fills the fields
/// after `redirectUri`, but the gateway's requests have keys for them.
struct AuthInfo {
    std::optional<QString> merchantLogin;
    std::optional<QString> orderId;
    QString redirectUri;
    std::optional<qint64> amount;
    std::optional<QString> currency;
    std::optional<QString> orderNumber;
    std::optional<QString> expiry;
    std::optional<qint64> frequency;

    bool operator==(const AuthInfo&) const = default;
};

} // namespace kivo
