#pragma once

#include "KivoSdk/Modules/Auth/Flows/AttemptRoad.h"
#include "KivoSdk/Modules/Auth/Flows/AuthScreen.h"
#include "KivoSdk/Modules/Auth/Flows/BindingReport.h"
#include "KivoSdk/Services/BindingService/BindingService.h"
#include "KivoSdk/Services/OTPService/OTPService.h"

#include <memory>

namespace kivo {

/// Whether and how the card that the merchant bound may be charged, and charging it: with a code, through
/// 3-D Secure or at once.
class BoundCardFlow {
public:
    BoundCardFlow(AttemptRoad& road, AuthScreen screen, BindingReport report,
                  std::shared_ptr<BindingService> bindingService, std::shared_ptr<AuthService> authService,
                  std::shared_ptr<OTPService> otpService, std::shared_ptr<SDKManager> sdkManager);

    Task<> startBindingPayment();
    /// The older road, on which the code screen pays and ends the payment.
    Task<> startLegacyPayWithBinding();

private:
    enum class CardCheck { passed, afterCode };

    /// The road's first events, before the session that it opens.
    void announce(const QString& name, const QString& step);

    // Whether the card may be charged: BoundCardFlow.cpp.
    Task<> showFraudMonError(BindingFraudMonCheckResult verdict);
    Task<> handleBindingSessionFailure(SDKError error);
    Task<> processBindingSession(BindingSession session);
    Task<> payDirectly(AnalyticsParameters grounds);
    /// False when the card cannot pay. The customer has then been offered another way.
    Task<bool> acceptBoundCard(BindingAvailability card, QString step);
    Task<> showCheckResultAlert(AlertType::Any type, QString reason);

    // Confirming and charging it: BoundCardPayment.cpp.
    Task<> confirmWithOTP(CardCheck check);
    Task<> payAfterCode(CardCheck check);
    Task<> payBinding();
    Task<> reportingFailure(Task<> work, QString name, QString step);

    AttemptRoad& m_road;
    AuthScreen m_screen;
    BindingReport m_report;
    std::shared_ptr<BindingService> m_bindingService;
    std::shared_ptr<AuthService> m_authService;
    std::shared_ptr<OTPService> m_otpService;
    std::shared_ptr<SDKManager> m_sdkManager;
};

} // namespace kivo
