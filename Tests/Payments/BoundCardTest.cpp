/*
 * Pays with a card already bound at the shop, through a newer and an older flow, and compares what
 * the shop was told, which requests the gateway saw and what the bank charged. A test sets up the
 * card and method, injects any fault, starts a payment with an empty request log and reads the
 * last outcome after closing the alert. Throughout, an error stands for a payment that was not
 * made, and waiting for one whose end the shop cannot know.
 */
#include "Sandbox/Demo/Scenarios/Confirmations.h"
#include "Tests/Analytics/AnalyticsFixture.h"
#include "Tests/Payments/PaymentTest.h"

namespace kivo::test {
namespace {

using enum Endpoint;
using enum KivoState;
using sandbox::BoundCard;
using Review = BoundCard::Review;
using testing::SizeIs;

const QString paid = "Оплачено связанной картой";
const QString failed = "Не удалось оплатить";
const QString anotherCard = "Оплатить другой картой";

/// A flow, with the request that takes the money in it.
struct Flow {
    // Points to a static factory of KivoMethod, so one test body can run both flows.
    KivoMethod (*method)(QString);
    Endpoint payingRequest;
};

// The newer flow comes first. Some tests pick a flow by its index, so the order matters.
const Flow flows[] = {{KivoMethod::bindingPayment, payBinding}, {KivoMethod::withBinding, legacyPayBinding}};

class BoundCards : public PaymentTest {
protected:
    // Clears the log first, so that steps() and the request counts speak of this order alone. The
    // fixture's order is replaced, and charges(order) then means the newest one.
    void payNewOrder()
    {
        bank.clearRequests();
        order = bank.registerOrder();
        shop.pay(order);
    }

    // The VERIFY feature makes the newer flow ask for a code. A fault has to be injected before
    // this call, which runs the payment up to the entered code.
    void payWithCode(const Flow& flow)
    {
        useBoundCard(*this, {.feature = "VERIFY"}, flow.method);
        payNewOrder();
        enterCode(*this);
    }

    // Waiting for the text first makes sure that the expected alert is the one being closed.
    // Callers that do not care about the wording pass the button's own title.
    KivoState closeAlert(const QString& text)
    {
        customer.waitFor(text);
        customer.click("Закрыть");
        return shop.outcomes().back();
    }

    std::vector<Endpoint> steps() const
    {
        auto steps = bank.gatewaySteps();
        // The configuration and the status reports are no steps of the charge itself, so the
        // expected lists can leave them out.
        std::erase_if(steps, [](Endpoint step) { return step == remoteConfig || step == statusReport; });
        return steps;
    }
};

TEST_F(BoundCards, TheSessionDecidesHowTheCardIsCharged)
{
    using Steps = std::vector<Endpoint>;
    // The paths differ in how far they get: a stop asks only for the session, and a code is
    // created and confirmed before any payment that needs one. A review by code adds a check of
    // the card, and the payment follows only if that check finds the card usable.
    const Steps stop{bindingSession};
    const Steps direct{bindingSession, payBinding};
    const Steps code{bindingSession, createBindingOtp, confirmBindingOtp, payBinding};
    const Steps codeAndCheck{bindingSession, createBindingOtp, confirmBindingOtp, checkBinding};
    const Steps codeCheckAndPay{bindingSession, createBindingOtp, confirmBindingOtp, checkBinding,
                                payBinding};
    const QString blocked = "Карта заблокирована";
    const QString stopped = "Мы остановили операцию";

    // Fields left out keep their defaults. In the first three rows a given region leads straight
    // to the charge, even with a blocked card. Without a region the status decides, and it is
    // compared exactly: "Available" with a capital letter is refused. A blocked card under review
    // by code shows its state only after the code, so the steps end at checkBinding and nothing is
    // charged.
    const std::tuple<BoundCard, Steps, QString> cases[] = {
        {{.region = "DOMESTIC", .feature = "FORCE_TDS", .status = "card_blocked"}, direct, paid},
        {{.region = "INTERNATIONAL", .status = std::nullopt}, direct, paid},
        {{.region = "UNKNOWN_CARD_REGION", .feature = "VERIFY"}, direct, paid},
        {{.feature = "FORCE_SSL"}, direct, paid},
        {{.feature = "AUTO_PAYMENT"}, direct, paid},
        {{.feature = std::nullopt}, direct, paid},
        {{.feature = "FORCE_TDS"}, code, paid},
        {{.feature = "FORCE_FULL_TDS"}, code, paid},
        {{.feature = "VERIFY"}, code, paid},
        {{.feature = "VERIFY", .isBoundThroughBank = false}, direct, paid},
        {{.status = "card_blocked"}, stop, blocked},
        {{.status = "not_available"}, stop, failed},
        {{.status = "Available"}, stop, failed},
        {{.status = std::nullopt}, stop, failed},
        {{.review = Review::deny}, stop, stopped},
        {{.review = Review::bankApp}, stop, stopped},
        {{.review = Review::code}, codeCheckAndPay, paid},
        {{.status = "card_blocked", .review = Review::code}, codeAndCheck, blocked},
        {{.status = "not_available", .review = Review::code}, codeAndCheck, failed},
    };
    for (const auto& [card, expectedSteps, alert] : cases) {
        SCOPED_TRACE(shop.replies().size());
        useBoundCard(*this, card);
        payNewOrder();
        // The expected steps tell whether a code field will appear at all; entering a code on a
        // direct path would find none.
        if (std::ranges::count(expectedSteps, createBindingOtp) > 0)
            enterCode(*this);

        // The alert text also decides the rest: only the paid text goes with success and exactly
        // one charge.
        EXPECT_EQ(closeAlert(alert), alert == paid ? success : error);
        EXPECT_EQ(steps(), expectedSteps);
        EXPECT_THAT(bank.charges(order), SizeIs(alert == paid ? 1 : 0));
        EXPECT_THAT(bank.violations(), IsEmpty());
    }
}

TEST_F(BoundCards, AnOrderThatCannotBePaidIsExplainedAndEndsInAnError)
{
    // The codes 299 and 308 lie just outside the range with texts of its own, 300 to 307, and get
    // the general alert that offers another card.
    const std::pair<std::vector<int>, QString> cases[] = {
        {{300, 301, 307}, "Этот заказ уже оплачен"},
        {{302, 303, 305}, "Заказ был отменён"},
        {{304}, "Обрабатываем оплату"},
        {{306}, "Время оплаты заказа истекло"},
        {{299, 308}, anotherCard},
    };
    useBoundCard(*this);
    for (const auto& [codes, text] : cases) {
        for (const int code : codes) {
            bank.inject(bindingSession, Fault::gatewayError(code));
            payNewOrder();
            customer.waitFor(text);
            if (code == 304 || code == 306)
                takeScreenshots("bound-card-" + QString::number(code));
            EXPECT_EQ(closeAlert(text), error) << code;
        }
    }
    // The fault strikes at the session, before any paying request, so none of the orders may have
    // been charged.
    EXPECT_THAT(bank.charges(), IsEmpty());
}

TEST_F(BoundCards, ABlockedCardFallsBackToTheOrdinaryPayment)
{
    const BoundCard card{.status = "card_blocked"};
    useBoundCard(*this, card);
    shop.pay(order);
    customer.find(anotherCard);
    takeScreenshots("bound-card-blocked");
    customer.click(anotherCard);
    bankApp.approve();
    customer.waitFor("Норв Классика");
    customer.click("Оплатить");

    EXPECT_EQ(closeAlert("Закрыть"), success);
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
    // The ordinary payment that follows still names the bound card to the bank when it asks for
    // its session.
    EXPECT_THAT(bank.requests(sessionId).at(0).body, testing::HasSubstr(card.id));
}

TEST_F(BoundCards, OnlyTheBanksWordMeansPaidOrRefused)
{
    // A gateway error is the bank's own refusal, so no money has moved. The other two faults
    // strike after the bank has done its work: the order is paid, but the answer is lost, and the
    // shop must hear waiting, not error.
    const std::pair<Fault, KivoState> cases[] = {
        {Fault::gatewayError(7), error},
        {Fault::badGateway(Fault::afterWork), waiting},
        {Fault::drop(Fault::afterWork), waiting},
    };
    for (const auto& flow : flows) {
        for (const auto& [fault, state] : cases) {
            SCOPED_TRACE(shop.replies().size());
            bank.inject(flow.payingRequest, fault);
            payWithCode(flow);

            EXPECT_EQ(closeAlert("Закрыть"), state);
            // A single paying request shows that a lost answer is not tried again, which could
            // charge the customer twice.
            EXPECT_THAT(bank.requests(flow.payingRequest), SizeIs(1));
            EXPECT_EQ(bank.isPaid(order), state == waiting);
        }
    }

    useBoundCard(*this);
    // Both bodies come with status 200 and show the same alert, yet only DECLINED is a refusal. An
    // empty object says nothing about the money, so the outcome stays open.
    for (const auto& [body, state] :
         {std::pair(R"({"result":"DECLINED"})", error), std::pair("{}", waiting)}) {
        bank.inject(payBinding, Fault::answer(200, body));
        payNewOrder();
        EXPECT_EQ(closeAlert(failed), state) << body;
    }
}

TEST_F(BoundCards, WithTheOlderFlowSwitchedOffOnlyTheOrdinaryPaymentIsOffered)
{
    bank.setToggle("payWithBinding", false);
    useBoundCard(*this, {}, KivoMethod::withBinding);
    payNewOrder();
    customer.waitFor(failed);
    customer.press(Qt::Key_Escape);
    EXPECT_EQ(shop.outcomes().back(), error);
    // Checked here as well as at the end, because the next payNewOrder clears the log.
    EXPECT_THAT(bank.requests(legacyBindingSession), IsEmpty());

    payNewOrder();
    customer.click(anotherCard);
    bankApp.approve();
    customer.waitFor("Норв Классика");
    customer.click("Оплатить");
    EXPECT_EQ(closeAlert("Закрыть"), success);

    EXPECT_THAT(bank.requests(legacyBindingSession), IsEmpty());
    EXPECT_THAT(bank.requests(bindingSession), IsEmpty());
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
}

TEST_F(BoundCards, AnotherCardAfterALostAnswerDoesNotChargeAgain)
{
    useBoundCard(*this);
    // The charge goes through and only its answer is lost. Choosing another card must therefore
    // lead to no second payment, and the shop still hears waiting after the customer cancels.
    bank.inject(payBinding, Fault::badGateway(Fault::afterWork));
    shop.pay(order);
    customer.click(anotherCard);
    customer.click("Отменить оплату");

    EXPECT_THAT(shop.outcomes(), ElementsAre(waiting));
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
}

TEST_F(BoundCards, TheNextOrderKnowsNothingOfTheCard)
{
    // Kept because useBoundCard replaces the shop's method, and the second order has to be paid
    // the usual way.
    const auto ordinary = shop.method;
    const BoundCard card;
    useBoundCard(*this, card);
    payNewOrder();
    ASSERT_EQ(closeAlert("Закрыть"), success);

    shop.method = ordinary;
    payNewOrder();
    bankApp.approve();
    customer.click("Оплатить");

    EXPECT_EQ(closeAlert("Закрыть"), success);
    EXPECT_THAT(steps(), testing::Not(testing::Contains(bindingSession)));
    for (const auto& request : bank.requests())
        EXPECT_THAT(request.body, testing::Not(testing::HasSubstr(card.id))) << request.path;
}

TEST_F(BoundCards, NoSwipeTurnsAChargeIntoACancellation)
{
    for (const auto& flow : flows) {
        // Holds the paying request open, so that Escape arrives while the charge is under way.
        bank.inject(flow.payingRequest, Fault::hang());
        payWithCode(flow);
        waitForHeldRequest();
        customer.press(Qt::Key_Escape);
        // Lets the key press take its full effect before the check that the shop has had no
        // answer.
        drainEvents();
        EXPECT_TRUE(shop.isWaitingForAnswer());

        bank.release();
        customer.find("Закрыть");
        takeScreenshots("bound-card-paid");
        // The same key closes the sheet now that the result is known, and reports success.
        customer.press(Qt::Key_Escape);
        EXPECT_EQ(shop.outcomes().back(), success);
        EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
    }
}

TEST_F(BoundCards, ASwipeAtAnyEarlierStepStopsTheFlow)
{
    // Each card is chosen so that its flow gets as far as the named step: a check, for example,
    // happens only after a review by code. The older flow asks for a code even with the default
    // card.
    const std::tuple<BoundCard, Flow, Endpoint> cases[] = {
        {{}, flows[0], bindingSession},
        {{.review = Review::code}, flows[0], createBindingOtp},
        {{.feature = "VERIFY"}, flows[0], confirmBindingOtp},
        {{.review = Review::code}, flows[0], checkBinding},
        {{}, flows[1], legacyBindingSession},
        {{}, flows[1], confirmBindingOtp},
    };
    for (const auto& [card, flow, step] : cases) {
        SCOPED_TRACE(step);
        useBoundCard(*this, card, flow.method);
        bank.inject(step, Fault::hang(Fault::afterWork));
        payNewOrder();
        // Only these two steps come after the code has been typed. At the others the request is
        // held before there is anything to enter.
        if (step == confirmBindingOtp || step == checkBinding)
            enterCode(*this);
        waitForHeldRequest();
        drainEvents();
        customer.press(Qt::Key_Escape);
        bank.release();

        EXPECT_EQ(shop.outcomes().back(), cancelled);
        // The held step is also the last one, so its late answer, released after the swipe, did
        // not carry the flow on.
        EXPECT_EQ(steps().back(), step);
    }
    EXPECT_THAT(bank.charges(), IsEmpty());
}

TEST_F(BoundCards, AnErrorPageIsNoRightCode)
{
    for (const auto& flow : flows) {
        bank.inject(confirmBindingOtp, Fault::badGateway());
        payWithCode(flow);

        EXPECT_EQ(closeAlert(failed), error);
        // Ending at the confirmation means that no paying request was sent on the strength of a
        // broken answer.
        EXPECT_EQ(steps().back(), confirmBindingOtp);
    }
}

TEST_F(BoundCards, EachStepIsReportedUntilTheCardIsGivenUp)
{
    const auto provider = std::make_shared<RecordingProvider>("shop");
    shop.setUpSdk();
    Kivo::registerAnalyticsProvider(provider);
    useBoundCard(*this, {.status = "card_blocked", .review = Review::code});
    shop.pay(order);
    enterCode(*this);
    customer.click(anotherCard);
    bankApp.approve();
    customer.waitFor("Норв Классика");

    QStringList events;
    // A call is recorded as words, the event's name first and then its values. Events without a
    // Strategy are dropped, and of the rest only the name and the Step are kept, so an event
    // without a Step leaves its name alone.
    for (const auto& call : provider->calls) {
        const auto words = QString::fromStdString(call).split(' ');
        if (!words.filter("Strategy=").isEmpty())
            events << (QStringList(words.front()) + words.filter("Step=")).join(' ');
    }
    // The blocked state comes out at the check, after the code was confirmed. The list ends with
    // the fallback although the payment goes on in the bank's app, so later events must carry no
    // Strategy.
    EXPECT_THAT(events, testing::ElementsAreArray<QString>({
                            "LCBindingFlowStart Step=GetSessionId",
                            "LCBindingPaymentStart Step=InitBindingPayment",
                            "LCBindingPaymentStart Step=StartBindingSession",
                            "LCBindingSessionStart",
                            "LCGoodBindingSession",
                            "LCAvailableBindingOTP Step=FraudMonReview",
                            "LCBindingOTPStart Step=PayBindingWithOTP",
                            "LCBindingOTPStart Step=Create",
                            "LCGoodBindingOTP Step=Create",
                            "LCBindingOTPStart Step=Confirm",
                            "LCGoodBindingOTP Step=Confirm",
                            "LCGoodBindingOTP Step=ConfirmOnly",
                            "LCGoodBindingOTP Step=CreateOTP",
                            "LCCheckBindingStart",
                            "LCGoodCheckBinding",
                            "LCFailCheckBinding Step=AfterOTP",
                            "LCBindingFallbackStart Step=CheckResultAlertApprove",
                        }));
}

} // namespace
} // namespace kivo::test
