#pragma once

#include "Platform/Json/Json.h"

#include <QString>

#include <optional>

namespace kivo {

/// The answer to a payment by a bound card.
struct BindingPaymentResult {
    /// The issuer's page, when the payment still needs 3-D Secure.
    std::optional<QString> formUrl;
    QString result;

    static constexpr auto fields = json::fields(json::field("formUrl", &BindingPaymentResult::formUrl),
                                                json::field("result", &BindingPaymentResult::result));
};

} // namespace kivo
