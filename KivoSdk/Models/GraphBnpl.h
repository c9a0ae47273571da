#pragma once

#include "Platform/Json/Json.h"

#include <QString>

#include <optional>
#include <vector>

namespace kivo {

/// One instalment. Amounts are in minor units.
struct Payment {
    QString date;
    qint64 amount = 0;
    std::optional<QString> currencyCode;
    std::optional<qint64> clientCommission;

    bool operator==(const Payment&) const = default;

    static constexpr auto fields =
        json::fields(json::field("date", &Payment::date), json::field("amount", &Payment::amount),
                     json::field("currencyCode", &Payment::currencyCode),
                     json::field("clientCommission", &Payment::clientCommission));
};

/// One product's part of a schedule.
struct SingleProductSixPart {
    std::optional<QString> productName;
    std::optional<qint64> clientCommission;
    std::vector<Payment> payments;

    static constexpr auto fields =
        json::fields(json::field("productName", &SingleProductSixPart::productName),
                     json::field("clientCommission", &SingleProductSixPart::clientCommission),
                     json::field("payments", &SingleProductSixPart::payments));
};

/// The schedule of an instalment offer.
struct GraphBnpl {
    std::optional<QString> header;
    std::optional<QString> content;
    std::optional<QString> text;
    std::optional<std::vector<Payment>> payments;
    std::optional<std::vector<SingleProductSixPart>> singleProductSixPart;

    /// The instalments that count: the first product's when there is a product, else `payments`.
    std::vector<Payment> planPayments() const;

    /// Their sum without commission. It stops at the ends of the integer's range.
    qint64 totalAmount() const;

    /// The currency of the first instalment, else the rouble's code.
    QString currencyCode() const;

    static constexpr auto fields =
        json::fields(json::field("header", &GraphBnpl::header), json::field("content", &GraphBnpl::content),
                     json::field("text", &GraphBnpl::text), json::field("payments", &GraphBnpl::payments),
                     json::field("singleProductSixPart", &GraphBnpl::singleProductSixPart));
};

} // namespace kivo
