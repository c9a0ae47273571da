#pragma once

#include "Sandbox/Bank/Message.h"

#include <chrono>
#include <optional>
#include <string>

namespace kivo::sandbox {

/// A misbehaviour for `Bank::inject`. It strikes once unless told otherwise:
/// `Fault::drop(Fault::afterWork).times(2)`.
struct Fault {
    /// Whether the bank has done what the request asked for when the fault strikes. A request that is
    /// only delayed or held before the work is worked on afterwards; one that is dropped or answered is not.
    enum Moment { beforeWork, afterWork };

    static Fault delay(std::chrono::milliseconds duration, Moment moment = beforeWork);
    /// Holds the request until `Bank::release`.
    static Fault hang(Moment moment = beforeWork);
    /// Closes the connection without a byte of answer.
    static Fault drop(Moment moment = beforeWork);
    static Fault answer(int status, std::string body, Moment moment = beforeWork);
    static Fault gatewayError(int code, const std::string& description = "Операция отклонена");
    /// A proxy's 502 page.
    static Fault badGateway(Moment moment = beforeWork);
    static Fault redirect(std::string url);
    /// Does the work, announces the whole answer and closes the connection half-way through it.
    static Fault cutShort();
    /// Does the work and answers with a body that never ends.
    static Fault endless();

    Fault times(int count) const;
    Fault always() const;
    /// Lets so many requests through before it strikes.
    Fault skipping(int count) const;

    Moment moment = beforeWork;
    std::chrono::milliseconds pause{};
    bool hangs = false;
    std::optional<Answer> replacement;
    Answer::Delivery delivery = Answer::Delivery::whole;
    int strikes = 1;
    int skips = 0;
};

} // namespace kivo::sandbox
