#pragma once

namespace kivo {

/// How a payment ended, as far as this device knows. Only the bank's answer to your server is proof.
enum class KivoState {
    /// The gateway said that the order is paid. Confirm it on your server before you hand over the goods.
    success = 0,
    /// The outcome is not known: the payment went on in the bank's app, or the bank's answer was lost.
    /// The customer may have paid. Ask your server, and do not offer a new order for the same goods
    /// meanwhile.
    waiting = 1,
    /// The customer left without paying. After a 3-D Secure page the issuer may still have approved.
    cancelled = 2,
    /// The request was refused or the payment failed; the description says why. As with `cancelled`, this
    /// payment took no money, which does not mean that an earlier one for the same order took none.
    error = 3,
};

} // namespace kivo
