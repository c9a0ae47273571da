#pragma once

#include "KivoSdk/Models/PaymentTool.h"
#include "KivoSdk/Models/SecureChallengeResolution.h"
#include "KivoSdk/Presentation/Transition.h"

#include <functional>
#include <vector>

namespace kivo {

enum class PhoneNumberAuthState { initialAuth, getAccessToListCards };
enum class PaymentVCMode { pay, helper, connect, partPay };

/// What the customer answers to the offer to go on as the customer whom the ID service recognised.
enum class SeamlessChoice { signIn, changeUser };

/// The screens that signing in opens or leads to. A route that returns a task waits for its screen's answer.
class AuthRouteMap {
public:
    virtual ~AuthRouteMap() = default;

    virtual Task<> presentBankAppPicker(const Transition& transition) = 0;
    virtual Task<> presentPhoneNumberAuth(const Transition& transition, PhoneNumberAuthState state) = 0;
    virtual Task<> presentFakeScreen(const Transition& transition) = 0;

    virtual void presentWebAuth(const Transition& transition, std::function<void()> completion) = 0;
    virtual void presentThreeDS(const Transition& transition, const QString& url) = 0;
    /// Answers once: the screen's later taps find nobody waiting.
    virtual Task<SeamlessChoice> presentSeamlessSpreading(const Transition& transition) = 0;
    virtual void presentHelper(const Transition& transition) = 0;
    virtual void presentPaymentMaster(const Transition& transition, PaymentVCMode mode) = 0;
    virtual void presentAuthByLogout(const Transition& transition) = 0;
    virtual void presentWebView(const Transition& transition, const QString& url) = 0;
};

} // namespace kivo
