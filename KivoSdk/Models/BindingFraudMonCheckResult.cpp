/*
 * Reads the verdict member by member instead of through the `fields` table, and writes it back
 * under the same three keys.
 */
#include "KivoSdk/Models/BindingFraudMonCheckResult.h"

using namespace Qt::StringLiterals;

namespace kivo {

BindingFraudMonCheckResult BindingFraudMonCheckResult::fromJson(const json::Value& value)
{
    BindingFraudMonCheckResult result;
    // Read first, so a bad action code is reported before a bad rule.
    result.actionCode = json::member<ActionCode>(value, "actionCode");

    // The bank adds rules over time, so the error names the one that this version does not know.
    if (const auto rule = json::member<std::optional<QString>>(value, "ruleName")) {
        // The rule is read as text first, so that the text is still at hand for the error when no
        // enumerator matches it. An absent rule skips this block and leaves `ruleName` empty.
        result.ruleName = fromRawValue<RuleName>(*rule);
        if (!result.ruleName) {
            json::DecodingError error(json::DecodingError::Kind::dataCorrupted, {},
                                      u"Unknown rule: "_s + *rule);
            // The error is built with an empty path, so the key is added by hand to show where
            // decoding failed.
            error.codingPath.append(u"ruleName"_s);
            throw error;
        }
    }

    result.formParameters = json::member<std::optional<FormParameters>>(value, "formParameters");
    return result;
}

json::Value BindingFraudMonCheckResult::toJson() const
{
    auto object = json::Value::object();
    json::setMember(object, "actionCode", actionCode);
    json::setMember(object, "ruleName", ruleName);
    json::setMember(object, "formParameters", formParameters);
    return object;
}

} // namespace kivo
