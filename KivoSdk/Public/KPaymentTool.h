#pragma once

namespace kivo {

/// What a customer who signs in by phone number pays from.
enum class KPaymentTool {
    card = 0,
    paymentAccount = 1,
};

} // namespace kivo
