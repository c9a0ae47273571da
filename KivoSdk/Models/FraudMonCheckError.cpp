/*
 * Recovers a fraud verdict from the body kept in a failed request's error.
 */
#include "KivoSdk/Models/FraudMonCheckError.h"

#include "KivoSdk/Models/SDKError.h"

namespace kivo {

std::optional<FraudMonCheckResult> decodeFraudMonCheckError(const SDKError& error)
{
    const auto body = error.data ? json::tryDecode<FraudMonCheckError>(*error.data) : std::nullopt;
    if (!body)
        return std::nullopt;
    // The Cyrillic key wins when both are present; with neither, the result is empty.
    return body->cyrillicFraudMonCheckResult ? body->cyrillicFraudMonCheckResult : body->fraudMonCheckResult;
}

} // namespace kivo
