/*
 * Derives an offer's instalments, total and currency, the last two from planPayments() so that
 * they agree on the schedule.
 */
#include "KivoSdk/Models/GraphBnpl.h"

#include <QtNumeric>

#include <limits>

using namespace Qt::StringLiterals;

namespace kivo {

std::vector<Payment> GraphBnpl::planPayments() const
{
    // An empty product list falls back to `payments`, but a first product without instalments does
    // not.
    if (singleProductSixPart && !singleProductSixPart->empty())
        return singleProductSixPart->front().payments;
    return payments.value_or(std::vector<Payment>());
}

qint64 GraphBnpl::totalAmount() const
{
    using Limits = std::numeric_limits<qint64>;

    qint64 total = 0;
    for (const auto& payment : planPayments()) {
        // Only a positive amount can overflow upwards, so its sign picks the limit.
        if (qAddOverflow(total, payment.amount, &total))
            return payment.amount > 0 ? Limits::max() : Limits::min();
    }
    return total;
}

QString GraphBnpl::currencyCode() const
{
    const auto rouble = u"643"_s;
    const auto plan = planPayments();
    return plan.empty() ? rouble : plan.front().currencyCode.value_or(rouble);
}

} // namespace kivo
