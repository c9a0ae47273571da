#pragma once

#include <QString>

namespace kivo {

/// The order and the card of a payment by a card that the merchant bound earlier.
struct BindingInfo {
    QString orderId;
    QString bindingId;

    bool operator==(const BindingInfo&) const = default;
};

} // namespace kivo
