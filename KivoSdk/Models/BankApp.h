#pragma once

#include "Platform/Json/Json.h"

#include <QString>

#include <optional>

namespace kivo {

/// One of the bank's apps in which a customer can sign in.
struct BankApp {
    std::optional<qint64> appId;
    QString name;
    QString utilLink;
    QString authLink;
    std::optional<QString> iconURL;
    QString type;

    /// The scheme of `authLink` followed by "://". No value when the link has none.
    std::optional<QString> scheme() const;

    /// Such an app is never tried unless the customer picks it.
    bool isBeta() const { return type == u"beta"; }

    bool operator==(const BankApp&) const = default;

    static constexpr auto fields =
        json::fields(json::field("appId", &BankApp::appId), json::field("name", &BankApp::name),
                     json::field("utilLink", &BankApp::utilLink), json::field("authLink", &BankApp::authLink),
                     json::field("iconURL", &BankApp::iconURL), json::field("type", &BankApp::type));
};

} // namespace kivo
