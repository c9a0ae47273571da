#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Core/AuthManager.h"
#include "KivoSdk/Core/SDKManager.h"
#include "KivoSdk/Models/OTPModel.h"
#include "KivoSdk/Network/NetworkService.h"
#include "KivoSdk/Services/BindingService/BindingEvents.h"
#include "KivoSdk/Services/UserService/UserService.h"

#include <exception>
#include <memory>
#include <optional>

namespace kivo {

/// The gateway answered a request for a code, but sent none.
struct OTPError : std::exception {
    explicit OTPError(const OTPModel& answer)
        : code(answer.errorCode)
        , errorMessage(answer.errorMessage)
    {
    }

    const char* what() const noexcept override { return "The one-time code was not sent"; }

    QString code;
    std::optional<QString> errorMessage;
};

/// Has the bank send a one-time code, and confirms it. With a bound card both happen inside the card's
/// session; the strategy at the moment of each call decides.
class OTPService {
public:
    virtual ~OTPService() = default;

    /// The last answer to a request for an ordinary code. That for a bound card is in `AuthManager`.
    virtual const std::optional<OTPModel>& otpModel() const = 0;

    virtual Task<> createOtp() = 0;

    /// Under `payWithBinding` a right code also pays the order, and the success is recorded.
    virtual Task<> confirmOtp(QString code, QString cardNumber) = 0;
};

class DefaultOTPService final : public OTPService {
public:
    DefaultOTPService(std::shared_ptr<NetworkService> network, std::shared_ptr<SDKManager> sdkManager,
                      std::shared_ptr<UserService> userService, std::shared_ptr<AuthManager> authManager,
                      std::shared_ptr<AnalyticsManager> analytics);

    const std::optional<OTPModel>& otpModel() const override { return m_otpModel; }
    Task<> createOtp() override;
    Task<> confirmOtp(QString code, QString cardNumber) override;

private:
    Task<> createSmsOtp();
    Task<> confirmSmsOtp(QString hash);
    Task<> createBindingOtp();
    Task<> confirmBindingOtp(QString hash);
    Task<> payAfterConfirm();

    /// Reports the start of a step and its failure, which it throws on.
    template<typename Send, typename Reply = std::invoke_result_t<Send>>
    Reply runBindingStep(QString step, Send send);
    void sendBindingOtpEvent(BindingStage stage, const QString& step,
                             AnalyticsParameters parameters = {}) const;
    QString sessionId() const { return m_authManager->sessionId.value_or(QString()); }

    std::shared_ptr<NetworkService> m_network;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<UserService> m_userService;
    std::shared_ptr<AuthManager> m_authManager;
    BindingEvents m_events;
    std::optional<OTPModel> m_otpModel;
};

using OTPServiceAssembly = FactoryAssembly<OTPService, DefaultOTPService, NetworkService, SDKManager,
                                           UserService, AuthManager, AnalyticsManager>;

} // namespace kivo
