/*
 * Turns the gateway's loosely typed check result into a `BindingAvailability`, and writes one out
 * as analytics parameters.
 */
#include "KivoSdk/Services/BindingService/BindingAvailability.h"

#include "KivoSdk/Services/BindingService/BindingEvents.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

template<typename T>
std::optional<T> valueOf(const AnyCodable::Dictionary& dictionary, const QString& key)
{
    // The type must match exactly and nothing is converted: the text "true" under a key that is
    // read as `bool` counts as missing.
    const auto entry = dictionary.find(key);
    if (entry == dictionary.end() || !std::holds_alternative<T>(entry->second.value))
        return std::nullopt;
    return std::get<T>(entry->second.value);
}

} // namespace

Result<BindingAvailability> parseBindingCheckResult(const AnyCodable::Dictionary& checkResult)
{
    const auto statusText = valueOf<QString>(checkResult, u"payBinding"_s).value_or(QString());
    const auto status = fromRawValue<BindingAvailabilityStatus>(statusText);
    const auto bindingNorvpay = valueOf<bool>(checkResult, u"bindingNorvpay"_s);
    // An unknown status text fails just as a missing flag does. `hasAdditionalCards` may be absent
    // or of another type: it then stays empty and is reported as "None".
    if (!status || !bindingNorvpay)
        return tl::unexpected(SDKError(ErrorCode::noData));
    return BindingAvailability{*status, *bindingNorvpay, valueOf<bool>(checkResult, u"hasAdditionalCards"_s)};
}

// Adds to the caller's parameters and keeps the others; a value already under one of these three
// keys is replaced.
AnalyticsParameters bindingAvailabilityParameters(AnalyticsParameters parameters,
                                                  const BindingAvailability& availability)
{
    parameters[AnalyticsKey::BindingStatus] = rawValue(availability.status);
    parameters[AnalyticsKey::BindingKivo] = flagParameter(availability.bindingNorvpay);
    parameters[AnalyticsKey::HasAdditionalCards] = flagParameter(availability.hasAdditionalCards);
    return parameters;
}

} // namespace kivo
