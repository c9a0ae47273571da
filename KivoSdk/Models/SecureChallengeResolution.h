/*
 * Pairs each answer to a fraud review with its upper-case wire text.
 */
#pragma once

#include "Platform/Support/RawValue.h"

namespace kivo {

/// The customer's answer to a fraud review.
enum class SecureChallengeResolution { confirmedGenuine, confirmedFraud, unknown };

// The argument's value is unused: its type alone picks this overload among the enums' tables.
constexpr auto rawValues(SecureChallengeResolution)
{
    return std::to_array<RawValue<SecureChallengeResolution>>({
        {SecureChallengeResolution::confirmedGenuine, u"CONFIRMED_GENUINE"},
        {SecureChallengeResolution::confirmedFraud, u"CONFIRMED_FRAUD"},
        {SecureChallengeResolution::unknown, u"UNKNOWN"},
    });
}

} // namespace kivo
