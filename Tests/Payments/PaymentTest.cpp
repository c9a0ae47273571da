#include "Tests/Payments/PaymentTest.h"

#include "Platform/Time/Clock.h"
#include "Tests/Support/HostApp.h"
#include "Tests/Support/Screens.h"

using namespace std::chrono_literals;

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
    if (qEnvironmentVariableIsEmpty("KIVO_SCREENSHOTS"))
        return;

    // The column of a phone and a window much wider than that; the sheet follows each, and then comes back.
    auto* window = shop.window();
    const auto size = window->size();
    for (const auto& [width, suffix] : {std::pair(340, ".narrow"), std::pair(1000, ".wide")}) {
        window->resize(width, size.height());
        drainEvents();
        // A web page is laid out anew in the engine's own process, of which no signal tells the end.
        (void)waitUntil([] { return false; }, 300ms);
        saveScreenshots(window, name + suffix);
    }
    window->resize(size);
    drainEvents();
}

} // namespace kivo::test
