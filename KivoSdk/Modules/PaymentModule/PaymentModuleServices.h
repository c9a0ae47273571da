#pragma once

#include "KivoSdk/Analytics/AnalyticsManager.h"
#include "KivoSdk/Core/LocationManager.h"
#include "KivoSdk/Presentation/Alert/AlertService.h"
#include "KivoSdk/Services/OTPService/OTPService.h"
#include "KivoSdk/Services/PaymentService/PaymentService.h"
#include "KivoSdk/Services/PaymentTerms/PaymentTerms.h"
#include "KivoSdk/Services/SecureChallengeService/SecureChallengeService.h"

#include <memory>

namespace kivo {

/// All that `PaymentModulePresenter` works with.
struct PaymentModuleServices {
    std::shared_ptr<AnalyticsManager> analytics;
    std::shared_ptr<UserService> userService;
    std::shared_ptr<PaymentService> paymentService;
    std::shared_ptr<SDKManager> sdkManager;
    std::shared_ptr<AuthManager> authManager;
    std::shared_ptr<AlertService> alertService;
    std::shared_ptr<PartPayService> partPayService;
    std::shared_ptr<OTPService> otpService;
    std::shared_ptr<SecureChallengeService> secureChallengeService;
    std::shared_ptr<TavroBonusesManager> tavroBonusesManager;
    std::shared_ptr<PaymentTerms> terms;
    /// Held for the fraud monitoring's sake: building it asks the customer for the location.
    std::shared_ptr<LocationManager> locationManager;
};

} // namespace kivo
