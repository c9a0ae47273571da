#pragma once

#include "KivoSdk/Core/TimerManager.h"
#include "KivoSdk/Modules/Otp/OtpRouter.h"
#include "KivoSdk/Presentation/Alert/AlertService.h"
#include "KivoSdk/Services/OTPService/OTPService.h"

#include <QPointer>

namespace kivo {

class OtpVC;

/// A new code may be asked for; the countdown to that is running; the last code was refused.
enum class OtpViewState { ready, waiting, error };

/// Confirms the code that the customer types. It counts no attempts: the gateway says when they are used up.
class OtpPresenter final : public std::enable_shared_from_this<OtpPresenter> {
public:
    OtpPresenter(Answer<> answer, OtpRouter router, std::shared_ptr<OTPService> otpService,
                 std::shared_ptr<UserService> userService, std::shared_ptr<AuthManager> authManager,
                 std::shared_ptr<SDKManager> sdkManager, std::shared_ptr<AlertService> alertService,
                 std::shared_ptr<AnalyticsManager> analytics);

    void viewDidLoad(OtpVC* view);
    void resendCode();
    void confirm(const QString& code);
    void codeDidChange();
    void back();

private:
    void setState(OtpViewState state);
    void startCountdown();
    void countdownDidTick(int secondsLeft);

    Task<> requestCode();
    Task<> confirmCode(QString code);
    Task<> handleConfirmationFailure(SDKError error);
    Task<> offerAnotherCard(AlertType::Plain type);
    Task<> closeAfterAlert(AlertType::Plain type);

    QString phoneNumber() const;
    QString cardNumber() const;
    void sendTouch(const QString& control);

    Answer<> m_answer;
    OtpRouter m_router;
    std::shared_ptr<OTPService> m_otpService;
    std::shared_ptr<UserService> m_userService;
    std::shared_ptr<AuthManager> m_authManager;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<AlertService> m_alertService;
    std::shared_ptr<AnalyticsManager> m_analytics;
    DefaultTimerManager m_timerManager;
    QPointer<OtpVC> m_view;
    OtpViewState m_state = OtpViewState::waiting;
};

} // namespace kivo
