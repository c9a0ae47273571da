#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Models/AuthModel.h"
#include "KivoSdk/Models/AuthRefreshModel.h"
#include "KivoSdk/Models/BindingOtpModel.h"
#include "Platform/Support/RawValue.h"

#include <QString>

#include <optional>
#include <utility>

namespace kivo {

/// How the customer signs in: with a saved sign-in, in the bank's app, through its ID service or by phone.
enum class AuthMethod { refresh, bank, nid, phone };

constexpr auto rawValues(AuthMethod)
{
    return std::to_array<RawValue<AuthMethod>>({
        {AuthMethod::refresh, u"refresh"},
        {AuthMethod::bank, u"bank"},
        {AuthMethod::nid, u"nid"},
        {AuthMethod::phone, u"phone"},
    });
}

enum class PhoneAuthFlowState { idle, phoneInput, webAuth, completed };

/// The part of the authorisation state that belongs to one payment.
struct PaymentAuthState {
    std::optional<QString> orderID;
    /// The merchant's key, which gateway requests carry unless their target names another.
    std::optional<QString> apiKey;
    std::optional<QString> sessionId;
    std::optional<QString> authCode;
    std::optional<QString> state;
    std::optional<QString> lang;
    std::optional<QString> ipAddress;
    std::optional<UserInfoModel> userInfo;
    std::optional<AuthMethod> authMethod;
    std::optional<bool> isOtpNeed;
    std::optional<AuthModel> authModel;
    std::optional<BindingOtpModel> bindingOtpModel;
    /// The number to sign in with. `initialPhone` stays the one that the merchant passed.
    std::optional<QString> phone;
    std::optional<QString> initialPhone;
    PhoneAuthFlowState phoneAuthState = PhoneAuthFlowState::idle;
};

/// The customer's authorisation state, which all services read and write.
struct AuthManager : PaymentAuthState {
    /// The merchant's switches from setup.
    bool bnplMerchEnabled = false;
    bool tavroBonusesEnabled = false;

    /// Forgets everything but those switches.
    void startNewPayment();

    /// Sets `authMethod` and logs the change.
    void changeAuthMethod(AuthMethod method);

    /// Throws `noData` unless both are there.
    std::pair<QString, QString> authCodeAndState() const;
};

using DefaultAuthManager = AuthManager;
using AuthManagerAssembly = FactoryAssembly<AuthManager, DefaultAuthManager>;

} // namespace kivo
