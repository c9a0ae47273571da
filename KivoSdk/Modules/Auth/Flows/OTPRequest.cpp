#include "KivoSdk/Modules/Auth/Flows/OTPRequest.h"

namespace kivo {

Task<> requestOTPAndPresent(std::shared_ptr<OTPService> otpService, AuthScreen screen)
{
    co_await otpService->createOtp();
    co_await screen.router().presentOTP();
    screen.showLoading();
}

} // namespace kivo
