#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "Platform/Async/Task.h"

namespace kivo {

/// Confirms the customer by a fingerprint. Every failure answers false; only `Cancelled` is thrown.
class BiometricAuthProviderProtocol {
public:
    virtual ~BiometricAuthProviderProtocol() = default;

    /// Whether there is a reader on which the customer has enrolled a finger.
    virtual Task<bool> canEvalute() = 0;

    /// Asks for a finger, unless the customer has already given one to this provider.
    virtual Task<bool> evaluate() = 0;
};

class BiometricAuthProvider final : public BiometricAuthProviderProtocol,
                                    public std::enable_shared_from_this<BiometricAuthProvider> {
public:
    Task<bool> canEvalute() override;
    Task<bool> evaluate() override;

private:
    bool m_isAlreadyEvaluated = false;
};

using BiometricAuthProviderAssembly = BuiltAssembly<BiometricAuthProviderProtocol, BiometricAuthProvider>;

} // namespace kivo
