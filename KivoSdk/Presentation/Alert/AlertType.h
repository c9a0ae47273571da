#pragma once

#include <QString>

#include <optional>
#include <variant>

namespace kivo {

enum class AlertResult { approve, cancel };

/// An alert's look.
enum class AlertState { success, failure, waiting, warning };

/// What an alert is about: `AlertType::noInternet`, or `AlertType::PaySuccess{...}` for one that carries
/// values.
namespace AlertType {

enum Plain {
    payWithBindingSuccess,
    noInternet,
    partPayError,
    bindingError,
    bindingTryingError,
    tavroError,
    noBanksApp,
    waiting,
    cardBlocked,

    // These show no alert. They offer to finish the payment in the bank's app, which ends it here either way.
    serverError,
    securityError,
    defaultError,
    tryingError,
    bnplRejectedError,
    noMoneyForPartPay,
    noMoney,
    noPaymentAccounts,
    versionDepricated,
};

struct PaySuccess {
    QString amount;
    QString shopName;
    std::optional<QString> bonuses;
};

struct ConnectSuccess {
    QString card;
};

struct BindingSessionFailed {
    QString title;
    AlertState state;
};

struct BindingFraudMonError {
    QString textDecline;
};

using Any = std::variant<Plain, PaySuccess, ConnectSuccess, BindingSessionFailed, BindingFraudMonError>;

} // namespace AlertType

} // namespace kivo
