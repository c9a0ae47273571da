#pragma once

#include "KivoSdk/Analytics/AnalyticsKey.h"
#include "KivoSdk/Models/AnyCodable.h"
#include "KivoSdk/Models/SDKError.h"
#include "Platform/Support/RawValue.h"

#include <optional>

namespace kivo {

enum class BindingAvailabilityStatus { available, notAvailable, cardBlocked };

constexpr auto rawValues(BindingAvailabilityStatus)
{
    return std::to_array<RawValue<BindingAvailabilityStatus>>({
        {BindingAvailabilityStatus::available, u"available"},
        {BindingAvailabilityStatus::notAvailable, u"not_available"},
        {BindingAvailabilityStatus::cardBlocked, u"card_blocked"},
    });
}

/// What the gateway's check says of a bound card.
struct BindingAvailability {
    BindingAvailabilityStatus status = BindingAvailabilityStatus::notAvailable;
    /// The card was bound through the bank, so a one-time code can stand in for 3-D Secure.
    bool bindingNorvpay = false;
    std::optional<bool> hasAdditionalCards;
};

/// Fails with `noData` unless the status and the flag are there, each of its exact type.
Result<BindingAvailability> parseBindingCheckResult(const AnyCodable::Dictionary& checkResult);

AnalyticsParameters bindingAvailabilityParameters(AnalyticsParameters parameters,
                                                  const BindingAvailability& availability);

} // namespace kivo
