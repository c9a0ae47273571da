#pragma once

#include "Sandbox/Bank/Endpoint.h"
#include "Sandbox/Bank/Message.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace kivo::sandbox {

/// What a merchant's server holds after it has registered an order. Amounts are in minor units.
struct Order {
    std::string invoiceId;
    std::string number;
    /// An order of no amount connects a card and charges nothing.
    std::int64_t amount = 0;
};

/// The values of the cookies "X-Sdk-Id-Key" and "X-Sdk-Refresh-Data".
struct RefreshCookies {
    std::string idKey;
    std::string refreshData;
};

/// Money that was really taken.
struct Charge {
    enum class Way { card, instalments, points, boundCard, bankApp };

    std::string invoiceId;
    std::int64_t amount = 0;
    Way way = Way::card;
    /// The last digits of the card or account.
    std::string cardNumber;
};

/// A request enters the ledger when it has been read, before any fault or work.
struct ReceivedRequest : Message {
    Host host = Host::gateway;
    Endpoint endpoint = Endpoint::unknown;
    /// Absent while the request is held or being worked on.
    std::optional<Answer> answer;
    /// When it had been read, and when its answer was ready, so that its overlap with others can be told.
    std::chrono::steady_clock::time_point receivedAt;
    std::chrono::steady_clock::time_point answeredAt;
};

/// Something that a person beside the bank would want to hear of at once.
struct Notice {
    enum class Kind { oneTimeCode, charge, violation };

    Kind kind;
    /// The code itself, the charge as "amount invoice", or the reason of the violation.
    std::string text;
};

} // namespace kivo::sandbox
