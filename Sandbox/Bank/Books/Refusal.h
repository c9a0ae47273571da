#pragma once

#include "Sandbox/Bank/Message.h"

#include <string>

namespace kivo::sandbox {

/// The "errorCode" values of the gateway.
enum class GatewayCode {
    badRequest = -400,
    wrongCode = 5,
    attemptsUsedUp = 6,
    noMoney = 7,
    instalmentsRefused = 10,
    alreadyPaid = 300,
    signInExpired = 401,
    cardUnavailable = 403,
    fraudMonitoring = 423,
};

/// Thrown out of a handler to end it with this answer.
struct Refusal {
    Answer answer;
    /// Empty unless the request was one that a correct client never sends.
    std::string violation;
};

/// Refuses for a reason of the bank's business, which is no fault of the client.
[[noreturn]] inline void decline(GatewayCode code, const std::string& description)
{
    throw Refusal{Answer::gatewayError(400, static_cast<int>(code), description)};
}

/// Refuses the request as a violation unless the condition holds.
inline void require(bool condition, const std::string& violation)
{
    if (!condition)
        throw Refusal{Answer::gatewayError(400, static_cast<int>(GatewayCode::badRequest), violation),
                      violation};
}

} // namespace kivo::sandbox
