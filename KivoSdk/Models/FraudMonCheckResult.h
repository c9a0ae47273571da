#pragma once

#include "KivoSdk/Models/FormParameters.h"
#include "Platform/Json/Json.h"

#include <QString>

#include <optional>

namespace kivo {

/// The fraud monitoring's verdict on a sign-in or a payment.
struct FraudMonCheckResult {
    /// Free text, of which only "REVIEW" and "DENY" have a meaning.
    QString actionCode;
    std::optional<bool> isClientBlock;
    std::optional<QString> confirmMethodFactor;
    std::optional<FormParameters> formParameters;

    static constexpr auto fields =
        json::fields(json::field("actionCode", &FraudMonCheckResult::actionCode),
                     json::field("isClientBlock", &FraudMonCheckResult::isClientBlock),
                     json::field("confirmMethodFactor", &FraudMonCheckResult::confirmMethodFactor),
                     json::field("formParameters", &FraudMonCheckResult::formParameters));
};

} // namespace kivo
