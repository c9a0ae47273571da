/*
 * Describes what a customer can pay with, as records that carry their own JSON key tables. An
 * amount is a nested record with a table of its own, shared by the tools here and by the order's
 * total. The keys are spelled apart from the members in places, such as "paymentId" for paymentID,
 * so renaming a member must leave its key alone.
 */
#pragma once

#include "Platform/Json/Json.h"

#include <QString>

#include <optional>

namespace kivo {

struct OrderAmount {
    /// In minor units.
    qint64 amount = 0;
    // Amounts compare or add up only when this matches, since the number alone does not say which
    // units it counts.
    QString currency;

    static constexpr auto fields = json::fields(json::field("amount", &OrderAmount::amount),
                                                json::field("currency", &OrderAmount::currency));
};

/// One of the customer's cards or accounts.
struct PaymentTool {
    // Has three states: absent, false and true. Testing the optional itself asks only whether a
    // value is there, so one that holds false still passes.
    std::optional<bool> isKVPaymentToolsPriority;
    std::optional<QString> precalculateBonuses;
    QString paymentSourceType;
    std::optional<QString> financialProductID;
    QString cardLogoURL;
    QString productName;
    // Starts at zero so that a record built in code never holds an indeterminate number.
    qint64 paymentID = 0;
    QString cardNumber;
    std::optional<qint64> countAdditionalCards;
    std::optional<bool> isKVPaymentTools;
    /// What is available on the tool.
    OrderAmount amountData;
    bool priorityCard = false;
    std::optional<QString> paymentSystemType;

    static constexpr auto fields =
        json::fields(json::field("isKvPaymentToolsPriority", &PaymentTool::isKVPaymentToolsPriority),
                     json::field("precalculateBonuses", &PaymentTool::precalculateBonuses),
                     json::field("paymentSourceType", &PaymentTool::paymentSourceType),
                     json::field("financialProductId", &PaymentTool::financialProductID),
                     json::field("cardLogoUrl", &PaymentTool::cardLogoURL),
                     json::field("productName", &PaymentTool::productName),
                     json::field("paymentId", &PaymentTool::paymentID),
                     json::field("cardNumber", &PaymentTool::cardNumber),
                     json::field("countAdditionalCards", &PaymentTool::countAdditionalCards),
                     json::field("isKvPaymentTools", &PaymentTool::isKVPaymentTools),
                     json::field("amountData", &PaymentTool::amountData),
                     json::field("priorityCard", &PaymentTool::priorityCard),
                     json::field("paymentSystemType", &PaymentTool::paymentSystemType));
};

} // namespace kivo
