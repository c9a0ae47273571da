#pragma once

#include "Sandbox/Bank/Bank.h"
#include "Sandbox/Customer/Customer.h"
#include "Sandbox/Demo/InstalledBankApp.h"
#include "Sandbox/Demo/Shop.h"
#include "Sandbox/Keyring/PrivateKeyring.h"

namespace kivo::sandbox {

/// Puts a sign-in into the keyring, as an earlier payment would have.
void saveSignIn(const RefreshCookies& cookies);

/// Everybody who takes part in a payment, with the SDK pointed at their bank. One to a process.
struct World {
    /// `returnUrl` has a scheme of the host's Info.plist.
    explicit World(const QString& returnUrl);

    /// Puts a sign-in that the bank knows into the keyring, as an earlier payment would have.
    void saveSignIn();

    /// The customer clicks the shop's pay button for `order` and approves in the bank's app, unless the
    /// environment has a placeholder for that.
    void signIn();

    PrivateKeyring keyring;
    Bank bank;
    Customer customer;
    InstalledBankApp bankApp{bank, customer};
    Shop shop;

    /// The order that is to be paid. A story with several ends on the one that counts.
    Order order = bank.registerOrder();
};

} // namespace kivo::sandbox
