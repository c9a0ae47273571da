#include "Platform/Time/Clock.h"
#include "Sandbox/Demo/Scenarios/Confirmations.h"
#include "Tests/Payments/PaymentTest.h"
#include "Tests/Support/HostApp.h"

namespace kivo::test {
namespace {

using enum KivoState;
using sandbox::Verdict;
using testing::SizeIs;
using namespace std::chrono_literals;

/// Requests have 20 s.
constexpr auto wellWithinTimeLimit = 5s;

/// What a payment sends that nobody waits for, and what runs side by side, against the connections that the
/// process keeps to the gateway.
class Connections : public PaymentTest {
protected:
    enum class SignIn { inBankApp, saved };

    void startPayment(const sandbox::Order& next, KivoMethod method, SignIn signIn)
    {
        shop.method = std::move(method);
        shop.pay(next);
        if (signIn == SignIn::inBankApp)
            bankApp.approve();
    }

    void payByCard(const sandbox::Order& next, SignIn signIn)
    {
        startPayment(next, KivoMethod::default_(), signIn);
        customer.waitFor("Норв Классика");
        customer.click("Оплатить");
        customer.click("Закрыть");
    }

    /// Declining the review reports it, and a payment in parts that ends unpaid reports that too. The bank
    /// holds both reports.
    void declineReviewOfPaymentInParts(const sandbox::Order& inParts, SignIn signIn)
    {
        bank.configure([](sandbox::BankSetup& setup) { setup.behaviour.atPayment = Verdict::hint; });
        bank.inject(Endpoint::paymentToken, Fault::hang());
        bank.inject(Endpoint::statusReport, Fault::hang());
        startPayment(inParts, KivoMethod::withPartPay(), signIn);
        customer.click("Оплатить частями");
        customer.doubleClick("Отменить операцию");
        customer.waitUntil("both reports to reach the bank", [&] { return bank.heldRequests() == 2; });
        bank.configure([](sandbox::BankSetup& setup) { setup.behaviour.atPayment = Verdict::allow; });
    }

    /// A payment in parts that the customer gives up as soon as the bank's app opens, which the SDK reports
    /// to the bank. Returns how long after the pay call the app opened.
    std::chrono::milliseconds giveUpAtTheBankApp()
    {
        const auto next = bank.registerOrder();
        const auto links = bankApp.openedLinks().size();
        const auto reports = bank.requests(Endpoint::statusReport).size();
        shop.show(next);
        const auto calledAt = std::chrono::steady_clock::now();
        Kivo::payWithPartPay(shop.window(), shop.bankInvoiceRequest(next), shop.paymentCompletion());
        customer.waitUntil("the bank's app", [&] { return bankApp.openedLinks().size() > links; });
        const auto openedAt = std::chrono::steady_clock::now();
        customer.click("Отменить оплату");
        EXPECT_EQ(shop.outcomes().back(), cancelled);
        customer.waitUntil("the report to reach the bank",
                           [&] { return bank.requests(Endpoint::statusReport).size() > reports; });
        return std::chrono::duration_cast<std::chrono::milliseconds>(openedAt - calledAt);
    }
};

TEST_F(Connections, ReportsThatTheBankHoldsDelayNeitherEachOtherNorTheNextPayment)
{
    declineReviewOfPaymentInParts(order, SignIn::inBankApp);
    ASSERT_THAT(shop.outcomes(), ElementsAre(cancelled));

    const auto next = bank.registerOrder(20'000);
    payByCard(next, SignIn::saved);
    EXPECT_THAT(shop.outcomes(), ElementsAre(cancelled, success));
    EXPECT_THAT(bank.charges(next), ElementsAre(20'000));
    EXPECT_EQ(bank.heldRequests(), 2);

    // A request that waited for another would have left only when the other's time limit ran out.
    const auto arrivalOf = [&](Endpoint endpoint) { return bank.requests(endpoint).at(0).receivedAt; };
    EXPECT_LT(arrivalOf(Endpoint::statusReport) - arrivalOf(Endpoint::paymentToken), wellWithinTimeLimit);
    EXPECT_LT(arrivalOf(Endpoint::payOnline) - arrivalOf(Endpoint::statusReport), wellWithinTimeLimit);

    bank.release();
    customer.waitUntil("the reports to be answered", [&] { return bank.heldRequests() == 0; });
    EXPECT_THAT(bank.requests(Endpoint::paymentToken), SizeIs(1));
    EXPECT_THAT(bank.requests(Endpoint::statusReport), SizeIs(1));
    EXPECT_THAT(bank.charges(order), IsEmpty());
}

TEST_F(Connections, HoweverManyReportsTheBankHoldsAPaymentFindsAConnectionAtOnce)
{
    // More than Qt opens to one host for a manager. The clock stands still, so that no time limit frees a
    // connection that a held report takes.
    constexpr int heldReports = 7;
    Clock::instance().freeze();

    // The first payment of the process loads what the later ones find loaded. A busy machine slows the odd
    // payment down, so each measure is the better of two.
    giveUpAtTheBankApp();
    const auto withoutHeldReports = std::min(giveUpAtTheBankApp(), giveUpAtTheBankApp());

    bank.inject(Endpoint::statusReport, Fault::hang().times(heldReports));
    for (int report = 0; report < heldReports; ++report)
        giveUpAtTheBankApp();
    ASSERT_EQ(bank.heldRequests(), heldReports);
    const auto withHeldReports = std::min(giveUpAtTheBankApp(), giveUpAtTheBankApp());
    // A payment whose request queued behind the held reports would wait for one of them to end, which the
    // clock that stands still never lets happen, and which takes a report's time limit otherwise. The road to
    // the bank's app takes some tens of milliseconds, a busy machine adding a few to either measure.
    EXPECT_LT(withHeldReports - withoutHeldReports, 500ms)
        << withHeldReports.count() << " ms to the bank's app, against " << withoutHeldReports.count()
        << " ms";

    // Once nothing is held, a payment and its report each find a connection open.
    bank.release();
    customer.waitUntil("the reports to be answered", [&] { return bank.heldRequests() == 0; });
    const int connections = bank.connections();
    giveUpAtTheBankApp();
    EXPECT_EQ(bank.connections(), connections);
}

TEST_F(Connections, TheCardsAndTheInstalmentPlanAreAskedForTogether)
{
    bank.inject(Endpoint::listCards, Fault::hang());
    shop.method = KivoMethod::withPartPay();
    shop.pay(order);
    bankApp.approve();
    waitForHeldRequest();
    customer.waitUntil("the plan to be asked for while the cards are held",
                       [&] { return !bank.requests(Endpoint::createPaymentPlan).empty(); });

    bank.release();
    customer.click("Оплатить частями");
    customer.click("Закрыть");
    EXPECT_THAT(shop.outcomes(), ElementsAre(success));
    EXPECT_THAT(bank.charges(order), SizeIs(1));
}

TEST_F(Connections, ApplicationsThatTheProcessMakesOneAfterAnotherEachPay)
{
    if (!HostApp::runsInApplicationsAnew())
        return;

    // The connections, and all else that the SDK keeps for the process, must serve whichever application
    // is there now. Each application has a bank of its own, which the SDK learns of when it is set up, and
    // signs in as the first did, without the sign-in that the first saved.
    shop.setUpSdk();
    Kivo::logout();
    payByCard(order, SignIn::inBankApp);
    EXPECT_THAT(shop.outcomes(), ElementsAre(success));
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
}

} // namespace
} // namespace kivo::test
