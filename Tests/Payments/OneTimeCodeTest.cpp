/*
 * Takes payments that the bank confirms with a one-time code, and checks how the code screen
 * treats right, wrong, pasted, late and abandoned codes. The fixture makes the bank ask for codes,
 * and most tests sign in and pay up to that screen before they type. The right code is read from
 * the bank, while faults injected there and a clock moved by hand bring about failures, countdowns
 * and time-outs. Tests end by checking the merchant's outcome together with the bank's charges or
 * requests, so that a payment is made once or not at all.
 */
#include "Platform/Time/Clock.h"
#include "Sandbox/Demo/Scenarios/Confirmations.h"
#include "Tests/Payments/PaymentTest.h"

#include <QLineEdit>

using namespace std::chrono_literals;

namespace kivo::test {
namespace {

using enum KivoState;
using testing::SizeIs;

const QString field = "Код-подтверждение";
const QString next = "Продолжить";
const QString resend = "Отправить повторно";
const QString giveUp = "Отменить оплату";
const QString handOver = "Перейти в приложение";

class OneTimeCode : public PaymentTest {
protected:
    OneTimeCode()
    {
        bank.configure([](sandbox::BankSetup& setup) { setup.behaviour.needsCode = true; });
    }

    void reachCodeScreen()
    {
        signInAndPay(*this);
        customer.find(field);
    }

    // Asks the bank at each call, so a test that has requested a new code does not go on with the
    // old one.
    QString rightCode() const { return QString::fromStdString(bank.currentCode()); }
    QString typedCode() { return qobject_cast<QLineEdit*>(customer.find(field))->text(); }

    void enterWrongCode()
    {
        customer.find(field);
        // Has to differ from the right code whatever that is: 11111 serves unless the bank chose
        // it, and then 22222 does.
        customer.type(field, rightCode() == "11111" ? "22222" : "11111");
        customer.click(next);
    }

    void expectPaidOnce()
    {
        // The exact lists catch a second outcome or a second charge as well as a missing one.
        customer.click("Закрыть");
        EXPECT_THAT(shop.outcomes(), ElementsAre(success));
        EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
    }

    // The same button reports different states: cancelled when the customer simply leaves or a
    // resend failed, error when the code check broke down or the attempts ran out.
    void giveUpUnpaid(KivoState state)
    {
        customer.click(giveUp);
        EXPECT_THAT(shop.outcomes(), ElementsAre(state));
        EXPECT_THAT(bank.requests(Endpoint::payOnline), IsEmpty());
    }
};

TEST_F(OneTimeCode, AWrongCodeIsExplainedAndNeverSentAgain)
{
    reachCodeScreen();
    EXPECT_TRUE(customer.sees("67")) << "The title names the phone";
    takeScreenshots("code-empty");
    enterWrongCode();
    customer.waitFor("Неверный код. Осталось попыток: 2");
    takeScreenshots("code-wrong");
    EXPECT_FALSE(customer.canClick(next));
    EXPECT_THAT(bank.charges(), IsEmpty());

    // The field has the keyboard again, and four digits are no code.
    customer.type(rightCode());
    EXPECT_FALSE(customer.sees("Неверный код"));
    takeScreenshots("code-typed");
    // Takes the fifth digit off again: 12345 becomes 1234, and Return must then send nothing.
    // Typing the last digit below completes the code. The count of two requests at the end, one
    // wrong and one right, proves that the short code was never sent.
    customer.press(Qt::Key_Backspace);
    EXPECT_FALSE(customer.canClick(next));
    customer.press(Qt::Key_Return);

    customer.type(rightCode().right(1));
    customer.press(Qt::Key_Return);
    expectPaidOnce();
    EXPECT_THAT(bank.requests(Endpoint::confirmOtp), SizeIs(2));
}

TEST_F(OneTimeCode, APastedCodeIsSentOnceAndOnlyByTheButton)
{
    reachCodeScreen();
    // The field must keep the sixth character rather than cut it off: had it stopped at five, the
    // Backspace below would leave four digits instead of the right code.
    customer.paste(field, rightCode() + "7");
    EXPECT_FALSE(customer.canClick(next)) << "six characters are no code";
    customer.press(Qt::Key_Backspace);
    EXPECT_EQ(typedCode(), rightCode());
    EXPECT_THAT(bank.requests(Endpoint::confirmOtp), IsEmpty());

    customer.doubleClick(next);
    expectPaidOnce();
    EXPECT_THAT(bank.requests(Endpoint::confirmOtp), SizeIs(1));
}

TEST_F(OneTimeCode, ANewCodeCanBeAskedForAfterTheCountdown)
{
    // Frozen before the screen opens, so the countdown moves only by the steps below and its text
    // can be compared to the second.
    Clock::instance().freeze();
    reachCodeScreen();
    enterWrongCode();
    customer.waitFor("Неверный код");

    Clock::instance().advance(44s);
    EXPECT_TRUE(customer.sees("Отправить повторно через 1 секунд"));
    EXPECT_FALSE(customer.canClick("Отправить повторно через 1 секунд"));
    takeScreenshots("code-countdown");
    Clock::instance().advance(1s);
    takeScreenshots("code-resend");
    // Leaves something in the field, so that the check below can tell that asking for a new code
    // empties it.
    customer.type("12");
    customer.click(resend);

    EXPECT_EQ(typedCode(), "");
    EXPECT_FALSE(customer.sees("Неверный код"));
    EXPECT_FALSE(customer.canClick(resend));
    // The first request brought the code screen up and the second is the resend. The countdown
    // then starts again from 45, which is why one second later it shows 44.
    EXPECT_THAT(bank.requests(Endpoint::createOtp), SizeIs(2));
    Clock::instance().advance(1s);
    EXPECT_TRUE(customer.sees("Отправить повторно через 44 секунд"));
    EXPECT_THAT(bank.charges(), IsEmpty());

    enterCode(*this);
    expectPaidOnce();
}

TEST_F(OneTimeCode, AResendThatTheGatewayDoesNotServeEndsThePayment)
{
    reachCodeScreen();
    // Injected only now because reaching the screen needs a code request of its own. The status is
    // 200, so the failure can be told only from the body.
    bank.inject(Endpoint::createOtp, Fault::answer(200, R"({"errorCode":"busy"})"));
    Clock::instance().advance(45s);
    customer.click(resend);
    customer.waitFor(handOver);
    giveUpUnpaid(cancelled);
}

TEST_F(OneTimeCode, ATimeOutIsShownInWordsAndTheCodeCanBeTypedAgain)
{
    reachCodeScreen();
    bank.inject(Endpoint::confirmOtp, Fault::hang());
    enterCode(*this);
    // The clock may move only once the bank holds the request; otherwise the time could pass
    // before there was anything to time out.
    waitForHeldRequest();
    Clock::instance().advance(1s);
    takeScreenshots("code-loading");
    Clock::instance().advance(60s);
    customer.waitFor("Истек таймаут");

    enterCode(*this);
    expectPaidOnce();
}

TEST_F(OneTimeCode, AnErrorPageIsNoRightCode)
{
    reachCodeScreen();
    bank.inject(Endpoint::confirmOtp, Fault::badGateway());
    enterCode(*this);
    customer.waitFor(handOver);
    giveUpUnpaid(error);
}

TEST_F(OneTimeCode, UsedUpAttemptsEndThePayment)
{
    reachCodeScreen();
    // The bank allows three attempts: the first wrong code leaves two, and the third uses up the
    // last.
    for (int attempt = 0; attempt < 3; ++attempt)
        enterWrongCode();
    customer.waitFor(handOver);
    giveUpUnpaid(error);
}

TEST_F(OneTimeCode, UsedUpAttemptsOfABoundCardLeadToAnotherCardWithACodeOfItsOwn)
{
    useBoundCard(*this, {.number = "9034", .feature = "VERIFY"});
    shop.pay(order);
    for (int attempt = 0; attempt < 3; ++attempt)
        enterWrongCode();
    customer.waitFor("Исчерпано количество попыток");
    takeScreenshots("code-attempts-used-up");
    customer.click("Оплатить другой картой");
    bankApp.approve();
    customer.waitFor("Норв Классика");
    customer.click("Оплатить");
    enterCode(*this);

    expectPaidOnce();
    // The bound card was never charged; the one charge came from the card chosen afterwards, with
    // its own code.
    EXPECT_THAT(bank.requests(Endpoint::payBinding), IsEmpty());
}

TEST_F(OneTimeCode, CancellingWithTheRightCodeInTheFieldPaysNothing)
{
    reachCodeScreen();
    customer.type(rightCode());
    EXPECT_EQ(typedCode(), rightCode()) << "The field has the keyboard from the start";
    giveUpUnpaid(cancelled);
}

TEST_F(OneTimeCode, ASwipeWhileTheCodeIsCheckedPaysNothing)
{
    reachCodeScreen();
    bank.inject(Endpoint::confirmOtp, Fault::hang(Fault::afterWork));
    enterCode(*this);
    waitForHeldRequest();
    customer.press(Qt::Key_Escape);
    // Released only after Escape, so the answer to the right code arrives when the customer has
    // already left. It must not lead to a payment request.
    bank.release();

    EXPECT_THAT(shop.outcomes(), ElementsAre(cancelled));
    EXPECT_THAT(bank.requests(Endpoint::payOnline), IsEmpty());
}

} // namespace
} // namespace kivo::test
