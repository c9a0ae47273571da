#pragma once

#include "Sandbox/Demo/Scenario.h"
#include "Tests/Payments/PaymentTest.h"

namespace kivo::test {

/// A payment whose customer signs in at the ID service.
class WebSignInTest : public PaymentTest {
protected:
    /// Pays `order` with the merchant's own knowledge of the number, as far as the sign-in page.
    void openSignInPage();

    /// The endpoint answers with this page.
    static Fault page(const std::string& html);

    /// A sign-in page that goes on to `address` at once. There `STATE` stands for the state of the session.
    static Fault pageReturningTo(const std::string& address);

    void waitForPaymentScreen() { customer.find("Профиль"); }
};

} // namespace kivo::test
