/*
 * Shows the platform's biometric prompt and remembers a success, so that later calls answer true
 * without it.
 */
#include "KivoSdk/Services/BiometricAuthProvider/BiometricAuthProvider.h"

#include "KivoSdk/Resources/L10n.h"
#include "Platform/Biometrics/Biometrics.h"

namespace kivo {

Task<bool> BiometricAuthProvider::canEvalute()
{
    co_return (co_await biometrics::status()).canEvaluate();
}

Task<bool> BiometricAuthProvider::evaluate()
{
    // Keeps the provider alive across the prompt, because a member is written afterwards.
    const auto self = shared_from_this();
    if (m_isAlreadyEvaluated)
        co_return true;

    const auto failure = co_await biometrics::evaluate({
        .reason = L10n::Biometrics::reason(),
        .instruction = L10n::Biometrics::instruction(),
        .retryInstruction = L10n::Biometrics::retryInstruction(),
        .cancelTitle = L10n::Common::cancelTitle(),
    });
    // After a failure the next call prompts again.
    m_isAlreadyEvaluated = failure == BiometricFailure::none;
    co_return m_isAlreadyEvaluated;
}

} // namespace kivo
