#pragma once

#include "KivoSdk/Modules/Auth/Flows/AuthScreen.h"
#include "KivoSdk/Services/OTPService/OTPService.h"

#include <memory>

namespace kivo {

/// Sends the customer a code and returns when the code screen has confirmed it, with the loading view over
/// the screen for what follows. Both a fraud review and a bound card ask for a code so.
Task<> requestOTPAndPresent(std::shared_ptr<OTPService> otpService, AuthScreen screen);

} // namespace kivo
