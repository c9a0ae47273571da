#include "Tests/Payments/PaymentTest.h"

#include "Platform/Time/Clock.h"
#include "Tests/Support/HostApp.h"
#include "Tests/Support/Screens.h"

void kivo::PrintTo(KivoState state, std::ostream* stream)
{
    *stream << stateName(state);
}

namespace kivo::test {

PaymentTest::PaymentTest()
    : World(HostApp::returnUrl.toString())
{
    Clock::instance().setAnimationScale(0);
}

PaymentTest::~PaymentTest()
{
    if (!allowsViolations)
        EXPECT_THAT(bank.violations(), IsEmpty());
}

void PaymentTest::waitForHeldRequest()
{
    customer.waitUntil("a request to reach the bank", [this] { return bank.heldRequests() > 0; });
}

void PaymentTest::takeScreenshots(const QString& name)
{
    drainEvents();
    saveScreenshots(shop.window(), name);
}

} // namespace kivo::test
