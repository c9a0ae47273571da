#pragma once

#include "Sandbox/Bank/BankSetup.h"
#include "Sandbox/Bank/Ledger.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kivo::sandbox {

struct OneTimeCode {
    std::string digits;
    int attemptsLeft = 0;
    /// The client proves the code by the hash of it and one of these.
    std::vector<std::string> cardNumbers;
};

/// A web page that waits for its form.
struct PendingPage {
    OneTimeCode code;
    std::string returnUrl;
    std::string phone;
};

struct Session {
    enum class Kind { customer, boundCard, legacyBoundCard };
    enum class Review { notRaised, raised, passed };

    std::string id;
    Kind kind = Kind::customer;
    Order order;
    /// False for a session that the client did not open itself, and so has no sticky values for.
    bool expectsStickyValues = true;

    std::string redirectUri;
    std::string state;
    std::string nonce;
    std::string codeChallenge;
    /// Unused authorisation codes, each with the "authMethod" that it is good for.
    std::map<std::string, std::string> authCodes;
    std::optional<PendingPage> page;
    bool isSignedIn = false;

    bool needsCode = false;
    std::optional<OneTimeCode> code;
    bool isCodeConfirmed = false;

    Review signInReview = Review::notRaised;
    Review paymentReview = Review::notRaised;
    /// The customer did not own up to the operation under review.
    bool isDisowned = false;

    BoundCard boundCard;
    bool isBoundCardChecked = false;
};

} // namespace kivo::sandbox
