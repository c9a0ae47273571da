/*
 * Puts the customer before a bank review question, either during sign-in or after the payment is
 * sent, and checks how each answer ends. The fixture first sets the bank's verdict for one of
 * these two moments, then plays the payment up to the question. Each test then confirms, declines
 * or reports fraud, and compares the shop's outcome with the charges and requests that the bank
 * recorded.
 */
#include "Sandbox/Demo/Scenarios/Confirmations.h"
#include "Tests/Payments/PaymentTest.h"

#include <nlohmann/json.hpp>

namespace kivo::test {
namespace {

using enum KivoState;
using sandbox::Verdict;
using testing::SizeIs;

const QString confirm = "Да, это я";
const QString decline = "Отменить операцию";
const QString inform = "Сообщить о мошенниках";

class FraudReview : public PaymentTest {
protected:
    void reachReviewAtSignIn(Verdict verdict)
    {
        bank.configure([=](sandbox::BankSetup& setup) { setup.behaviour.atSignIn = verdict; });
        shop.pay(order);
        bankApp.approve();
        customer.waitFor("Это вы входите в Норвбанк?");
    }

    void reachReviewAtPayment(Verdict verdict)
    {
        bank.configure([=](sandbox::BankSetup& setup) { setup.behaviour.atPayment = verdict; });
        signInAndPay(*this);
        customer.waitFor("Это вы оплачиваете заказ?");
    }

    // The tests expect payment id 0 for a report made at sign-in and 101 for one made at payment.
    void expectUnpaidWithOneReport(const std::string& resolution, int paymentId)
    {
        EXPECT_THAT(shop.outcomes(), ElementsAre(cancelled));
        EXPECT_THAT(bank.charges(), IsEmpty());
        // The report may reach the bank after the shop has its answer, hence the wait. A failure
        // here leaves only this helper, before front() could touch an empty list; the calling test
        // still runs on.
        ASSERT_TRUE(waitUntil([this] { return !bank.requests(Endpoint::paymentToken).empty(); }));
        const auto reports = bank.requests(Endpoint::paymentToken);
        EXPECT_THAT(reports, SizeIs(1));
        // Kept mutable because operator[] then yields null for a missing key, which fails the
        // comparison; on a const object that lookup is undefined.
        auto report = nlohmann::json::parse(reports.front().body);
        EXPECT_EQ(report["fraudMonInfo"]["resolution"], resolution);
        EXPECT_EQ(report["paymentId"], paymentId);
    }
};

TEST_F(FraudReview, AtSignInTheQuestionAndTheCodeLeadOnToThePayment)
{
    reachReviewAtSignIn(Verdict::code);
    // The double click must still lead to a single createOtp request, as checked at the end.
    customer.doubleClick(confirm);
    enterCode(*this);
    customer.waitFor("Норв Классика");
    customer.click("Оплатить");
    customer.click("Закрыть");

    EXPECT_THAT(shop.outcomes(), ElementsAre(success));
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
    EXPECT_THAT(bank.requests(Endpoint::createOtp), SizeIs(1));
}

TEST_F(FraudReview, AtSignInAHintNeedsNoCode)
{
    reachReviewAtSignIn(Verdict::hint);
    customer.click(confirm);
    customer.waitFor("Норв Классика");

    EXPECT_THAT(bank.requests(Endpoint::sdkAuth), SizeIs(2));
    EXPECT_THAT(bank.requests(Endpoint::createOtp), IsEmpty());
}

TEST_F(FraudReview, DecliningAHintIsReportedAlthoughThePaymentEnds)
{
    reachReviewAtPayment(Verdict::hint);
    customer.find(decline);
    takeScreenshots("review");
    // Set before the click so that the report meets it: the payment has to end as cancelled though
    // the report gets no answer.
    bank.inject(Endpoint::paymentToken, Fault::hang());
    customer.doubleClick(decline);
    expectUnpaidWithOneReport("UNKNOWN", 101);
}

TEST_F(FraudReview, DecliningAReviewByCodeAsksForNothing)
{
    // Unlike a declined hint, a declined code review sends no report.
    reachReviewAtPayment(Verdict::code);
    customer.click(decline);

    EXPECT_THAT(shop.outcomes(), ElementsAre(cancelled));
    EXPECT_THAT(bank.requests(Endpoint::paymentToken), IsEmpty());
    EXPECT_THAT(bank.requests(Endpoint::createOtp), IsEmpty());
    EXPECT_THAT(bank.charges(), IsEmpty());
}

TEST_F(FraudReview, AReportNamesTheCardAndOpensTheSecurityPageEvenIfItFails)
{
    reachReviewAtPayment(Verdict::code);
    bank.inject(Endpoint::paymentToken, Fault::badGateway());
    customer.doubleClick(inform);

    expectUnpaidWithOneReport("CONFIRMED_FRAUD", 101);
    EXPECT_EQ(bankApp.openedLinks().back(), QUrl("norvbank://open/security"));
}

TEST_F(FraudReview, ARefusedLinkIsTriedOnceMoreInThePickedApp)
{
    reachReviewAtSignIn(Verdict::hint);
    // The apps are swapped only after the first one has approved the sign-in, so just the later
    // link is affected.
    bankApp.uninstall("norvbank");
    bankApp.install("norvlite");
    customer.click(inform);
    customer.click("Норвбанк Лайт");
    bankApp.approve();

    expectUnpaidWithOneReport("CONFIRMED_FRAUD", 0);
    EXPECT_EQ(bankApp.openedLinks().back(), QUrl("norvlite://open/security"));
}

} // namespace
} // namespace kivo::test
