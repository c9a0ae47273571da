#pragma once

#include <QString>

#include <optional>

namespace kivo {

/// An amount in minor units as a customer reads it, without a currency sign: "1 234,56", or "1 500" when
/// whole.
QString formattedAmount(qint64 minorUnits);

/// The same with the rouble's sign: "1 500 ₽".
QString formattedPrice(qint64 minorUnits);

/// The minor units that a decimal text such as "19.99" states. 0 for anything else, or for a number too
/// large.
qint64 minorUnits(const std::optional<QString>& text);

} // namespace kivo
