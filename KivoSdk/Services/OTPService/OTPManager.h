#pragma once

#include "KivoSdk/Core/Assembly.h"

#include <QString>

#include <optional>

namespace kivo {

/// A payment's holder for the authorisation values of a one-time code.
struct OTPManager {
    std::optional<QString> apiKey;
    std::optional<QString> sessionId;
    std::optional<QString> authCode;
    std::optional<QString> state;
    std::optional<QString> lang;
};

using DefaultAOTPManager = OTPManager;
using OTPManagerAssembly = FactoryAssembly<OTPManager, DefaultAOTPManager>;

} // namespace kivo
