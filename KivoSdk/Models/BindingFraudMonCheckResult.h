/*
 * Models the verdict with two closed enums and an optional form. The rawValues() overloads below
 * hold the text of each enumerator, and unknownValueDescription() words the error for a rule
 * outside the table. A new rule needs both an enumerator and a row.
 */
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

    // Starts at the stricter action, so a result built without an answer reads as a denial.
    ActionCode actionCode = ActionCode::deny;
    std::optional<RuleName> ruleName;
    std::optional<FormParameters> formParameters;

    static constexpr auto fields =
        json::fields(json::field("actionCode", &BindingFraudMonCheckResult::actionCode),
                     json::field("ruleName", &BindingFraudMonCheckResult::ruleName),
                     json::field("formParameters", &BindingFraudMonCheckResult::formParameters));
};

// The parameter has no name because only its type matters: it selects this table among the
// overloads.
constexpr auto rawValues(BindingFraudMonCheckResult::ActionCode)
{
    return std::to_array<RawValue<BindingFraudMonCheckResult::ActionCode>>({
        {BindingFraudMonCheckResult::ActionCode::review, u"REVIEW"},
        {BindingFraudMonCheckResult::ActionCode::deny, u"DENY"},
    });
}

// The text for `app` does not contain the enumerator's name, so neither can be derived from the
// other.
constexpr auto rawValues(BindingFraudMonCheckResult::RuleName)
{
    return std::to_array<RawValue<BindingFraudMonCheckResult::RuleName>>({
        {BindingFraudMonCheckResult::RuleName::otp, u"NORVPAY_OTP"},
        {BindingFraudMonCheckResult::RuleName::app, u"NORVPAY_VEMO"},
    });
}

/// The bank adds rules over time, so the error names the one that this version does not know.
inline QString unknownValueDescription(BindingFraudMonCheckResult::RuleName, const QString& rule)
{
    return QStringLiteral("Unknown rule: ") + rule;
}

} // namespace kivo
