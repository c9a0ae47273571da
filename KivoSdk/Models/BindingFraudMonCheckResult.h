#pragma once

#include "KivoSdk/Models/FormParameters.h"
#include "Platform/Json/Json.h"
#include "Platform/Support/RawValue.h"

#include <optional>

namespace kivo {

/// The fraud monitoring's verdict on a bound-card session.
struct BindingFraudMonCheckResult {
    enum class ActionCode { review, deny };
    enum class RuleName { otp, app };

    ActionCode actionCode = ActionCode::deny;
    std::optional<RuleName> ruleName;
    std::optional<FormParameters> formParameters;

    static BindingFraudMonCheckResult fromJson(const json::Value&);
    json::Value toJson() const;
};

constexpr auto rawValues(BindingFraudMonCheckResult::ActionCode)
{
    return std::to_array<RawValue<BindingFraudMonCheckResult::ActionCode>>({
        {BindingFraudMonCheckResult::ActionCode::review, u"REVIEW"},
        {BindingFraudMonCheckResult::ActionCode::deny, u"DENY"},
    });
}

constexpr auto rawValues(BindingFraudMonCheckResult::RuleName)
{
    return std::to_array<RawValue<BindingFraudMonCheckResult::RuleName>>({
        {BindingFraudMonCheckResult::RuleName::otp, u"NORVPAY_OTP"},
        {BindingFraudMonCheckResult::RuleName::app, u"NORVPAY_VEMO"},
    });
}

} // namespace kivo
