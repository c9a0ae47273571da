#pragma once

#include "KivoSdk/Models/FraudMonCheckResult.h"
#include "Platform/Json/Json.h"

#include <QString>

#include <optional>

namespace kivo {

/// The body of a gateway error that carries a verdict of the fraud monitoring. The gateway spells its key in
/// two ways that look alike: with a Cyrillic capital Es (U+0421) and with a Latin C.
struct FraudMonCheckError {
    std::optional<QString> errorCode;
    std::optional<QString> description;
    std::optional<FraudMonCheckResult> cyrillicFraudMonCheckResult;
    std::optional<FraudMonCheckResult> fraudMonCheckResult;

    static constexpr auto fields = json::fields(
        json::field("errorCode", &FraudMonCheckError::errorCode),
        json::field("description", &FraudMonCheckError::description),
        json::field("fraudMon\u0421heckResult", &FraudMonCheckError::cyrillicFraudMonCheckResult),
        json::field("fraudMonCheckResult", &FraudMonCheckError::fraudMonCheckResult));
};

struct SDKError;

/// The verdict in the answer behind a failed request, if it holds one.
std::optional<FraudMonCheckResult> decodeFraudMonCheckError(const SDKError& error);

} // namespace kivo
