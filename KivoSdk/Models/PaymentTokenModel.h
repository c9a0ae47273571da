#pragma once

#include "KivoSdk/Models/FraudMonCheckResult.h"
#include "Platform/Json/Json.h"

#include <QString>

#include <optional>

namespace kivo {

/// The answer to a request for a payment token.
struct PaymentTokenModel {
    std::optional<QString> paymentToken;
    std::optional<QString> initiateBankInvoiceId;
    /// The gateway spells this key with an "o" and with a Cyrillic capital Es (U+0421).
    std::optional<FraudMonCheckResult> froudMonCheckResult;

    static constexpr auto fields =
        json::fields(json::field("paymentToken", &PaymentTokenModel::paymentToken),
                     json::field("initiateBankInvoiceId", &PaymentTokenModel::initiateBankInvoiceId),
                     json::field("froudMon\u0421heckResult", &PaymentTokenModel::froudMonCheckResult));
};

} // namespace kivo
