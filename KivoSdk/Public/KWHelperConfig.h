#pragma once

namespace kivo {

/// Which offers a customer who is short of money may see. The bank has a switch of its own for each.
struct KWHelperConfig {
    /// Topping a card up through the fast payment system.
    bool sbp = true;
    /// A new credit card.
    bool creditCard = true;
    /// A new debit card.
    bool debitCard = true;
};

} // namespace kivo
