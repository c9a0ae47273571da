#pragma once

#include "Sandbox/Demo/World.h"

/// Steps that the stories of confirmations share with their tests.
namespace kivo::sandbox {

/// From the shop's pay button to that of the payment screen, by way of the bank's app.
void signInAndPay(World& world);

/// Waits for the code screen, types the code that the bank has sent, and goes on.
void enterCode(World& world);

/// The same on the card issuer's page.
void enterCodeOnIssuerPage(World& world);

/// Makes `card` the customer's bound card, and has the shop charge it by `method`.
void useBoundCard(World& world, const BoundCard& card = {},
                  KivoMethod (*method)(QString bindingId) = KivoMethod::bindingPayment);

} // namespace kivo::sandbox
