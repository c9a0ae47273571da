#pragma once

#include "Sandbox/Bank/BankSetup.h"
#include "Sandbox/Bank/Books/Session.h"
#include "Sandbox/Bank/Ledger.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace kivo::sandbox {

struct PaymentToken {
    std::string sessionId;
    std::int64_t cardId = 0;
    /// Set for instalments, which are paid as an order of the bank's instalment merchant.
    std::optional<std::string> instalmentInvoiceId;
};

/// All that the bank knows. It has no lock of its own: `Bank` lets one request at a time in.
struct Books {
    Order registerOrder(std::int64_t amount);
    Session& openSession(const Order& order, Session::Kind kind);
    Session* sessionWithState(const std::string& state);

    /// Gives the return URL with a new authorisation code and the state.
    std::string grantAuthCode(Session& session, const std::string& method, const std::string& returnUrl);
    /// Gives the id key of a new entry of `savedSignIns`.
    std::string saveSignIn();
    OneTimeCode sendCode();

    /// A card or a payment account of the customer.
    const Card& card(std::int64_t id) const;
    std::vector<std::int64_t> instalmentsOf(const Order& order) const;
    /// The most that points may pay of the order, in whole points.
    std::int64_t pointsFor(const Order& order) const;

    void declineIfPaid(const Order& order) const;
    /// The only place where money is taken, and never twice for an order.
    void charge(const Order& order, std::int64_t amount, Charge::Way way, const std::string& cardNumber);
    std::vector<std::int64_t> chargesOf(const std::string& invoiceId) const;
    void recordViolation(const std::string& reason);

    std::string pictureUrl(const std::string& name) const;

    BankSetup setup;
    std::map<Host, std::string> urls;

    std::map<std::string, Order> orders;
    std::set<std::string> paidInvoices;
    std::vector<Charge> charges;

    std::map<std::string, Session> sessions;
    /// The code that the bank's app granted last for an order, by its invoice id, and the session it went to.
    struct BankAppGrant {
        std::string code;
        std::string sessionId;
    };
    std::map<std::string, BankAppGrant> bankAppGrants;
    /// Refresh data by id key.
    std::map<std::string, std::string> savedSignIns;
    std::set<std::string> appTokens;
    std::set<std::string> accessTokens;
    std::map<std::string, PaymentToken> paymentTokens;
    std::map<std::string, Answer> answersByOperation;
    std::set<std::string> requestIds;
    std::string currentCode;

    std::vector<std::string> violations;
    /// What the observer has not heard yet.
    std::vector<Notice> notices;
};

} // namespace kivo::sandbox
