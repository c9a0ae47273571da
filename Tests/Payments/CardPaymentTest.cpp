/*
 * Drives card payments from the payment screen to the outcome the merchant receives, and checks
 * that outcome against what the bank recorded. A test typically arranges the bank's behaviour,
 * opens the screen for `order`, acts through `customer`, then compares `shop.outcomes()` with
 * `bank.requests()` and `bank.charges()`. Outcomes pile up over the orders of a test, while
 * openNextOrder() clears the recorded requests, so request counts concern the latest order and
 * outcome lists concern the whole test. Faults for the payment request are injected once the
 * screen is open and before the click that pays. Tests that hold an answer wait until the request
 * has reached the bank before they move the clock, close a window or release it.
 */
#include "KivoSdk/Composition/KWPayService.h"
#include "KivoSdk/Core/BuildSettings.h"
#include "KivoSdk/Logging/Log.h"
#include "KivoSdk/Presentation/ContentNC.h"
#include "KivoSdk/Presentation/RootVC.h"
#include "KivoSdk/Services/UserService/UserService.h"
#include "Platform/Time/Clock.h"
#include "Platform/WebView/WebEngineLoader.h"
#include "Tests/Analytics/AnalyticsFixture.h"
#include "Tests/Payments/PaymentTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>

#include <functional>

using namespace std::chrono_literals;

namespace kivo::test {
namespace {

using enum KivoState;
using sandbox::BankSetup;
using sandbox::Verdict;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::Ge;
using testing::Gt;
using testing::HasSubstr;
using testing::Le;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// The tests find buttons and screens by these visible texts, so a changed wording in the interface
// has to be changed here too.
const QString payButton = "Оплатить";
const QString closeButton = "Закрыть";
const QString cancelButton = "Отменить";
const QString giveUp = "Отменить оплату";
const QString tryAgain = "Попробовать ещё раз";
const QString itWasMe = "Да, это я";
const QString inProgress = "Платеж в обработке";

// Resolves through the locator of the running KWPayService, so a test reads and changes the same
// registered services that the payment under test resolves there.
template<typename Service>
std::shared_ptr<Service> service()
{
    return KWPayService::instance()->locator().resolve<Service>();
}

// Counts paint events across the application. A filter on qApp sees the events of every object in
// the main thread, so no widget has to be named, but the application must exist before the counter
// does. Qt drops the filter when the counter is destroyed.
class PaintCounter final : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }

    // Grows until a test sets it back to zero, which lets one counter measure several stretches of
    // time.
    int paints = 0;

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a paint event and 0 for any other.
        paints += event->type() == QEvent::Paint;
        // Returning true would swallow the event, and the widgets would stop painting while they
        // are being watched.
        return false;
    }
};

class CardPayment : public PaymentTest {
protected:
    // Finding "Профиль" last means that the caller goes on from the payment screen and not from
    // the sign-in before it.
    void openPaymentScreen()
    {
        signIn();
        customer.find("Профиль");
    }

    /// For a table of cases: a new order, which the bank app signs in for like the first.
    void openNextOrder()
    {
        // Without the logout the session of the previous order would remain, and the new order
        // would not go through the sign-in in the bank app again.
        Kivo::logout();
        // Makes counts such as SizeIs(1) hold per order. The shop's outcomes are kept, which is
        // why loops look at outcomes().back().
        bank.clearRequests();
        order = bank.registerOrder();
        openPaymentScreen();
    }

    /// Pays the order, does what comes `between`, and pays one more order of 200.00, each once.
    void payTwoOrders(const std::function<void()>& between)
    {
        openPaymentScreen();
        customer.click(payButton);
        customer.click(closeButton);
        // A failed ASSERT returns from this helper alone, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_THAT(shop.outcomes(), ElementsAre(success));

        between();
        // Replaces `order`, so the charges checked at the end are those of the second order:
        // 20'000 hundredths, which is 200.00.
        order = bank.registerOrder(20'000);
        // Pays without signIn(), unlike the first order: the second one relies on the sign-in that
        // the first left behind.
        shop.pay(order);
        customer.find("Профиль");
        customer.click(payButton);
        customer.click(closeButton);

        EXPECT_THAT(shop.outcomes(), ElementsAre(success, success));
        EXPECT_THAT(bank.charges(order), ElementsAre(20'000));
    }

    // The verdict stays in force for later orders until it is configured again, so one call before
    // a loop serves all its rounds.
    void monitorPayments(Verdict verdict)
    {
        bank.configure([=](BankSetup& setup) { setup.behaviour.atPayment = verdict; });
    }

    /// The system has no route to a multicast address for a connection, and says so without sending anything.
    void loseNetwork() { gateway() = QUrl("https://224.0.0.1"); }
    // Call this before opening another order after loseNetwork(), since signing in needs the
    // gateway as well.
    void regainNetwork() { gateway() = QUrl(QString::fromStdString(bank.url())); }

    /// The address lookup's host before any configuration names one.
    static QUrl& lookupFallback() { return service<BuildSettings>()->settings.hosts[HostType::ipFallback]; }

private:
    // Hands out a reference into the shared settings, so an assignment changes the host that later
    // requests go to. A copy would leave the SDK on the old one.
    static QUrl& gateway() { return service<BuildSettings>()->settings.hosts[HostType::productionGateway]; }
};

TEST_F(CardPayment, ShowsWhatIsChargedAndLoadsNoWebEngine)
{
    // Registered before the screen opens, so that the provider also hears the events of the
    // opening.
    const auto events = AnalyticsFixture::registerProvider("merchantAnalytics");
    openPaymentScreen();
    EXPECT_TRUE(customer.sees("Лавка «Тёплый свет»"));
    takeScreenshots("pay");
    customer.click(payButton);
    customer.find(closeButton);
    EXPECT_TRUE(customer.sees("1 500 ₽"));
    takeScreenshots("paid");
    customer.click(closeButton);

    EXPECT_THAT(shop.outcomes(), ElementsAre(success));
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
    // Times(1) fails on a repeated event as well as on a missing one.
    EXPECT_THAT(events->calls, Contains(StartsWith("TouchPay ")).Times(1));

    // Linux lists here every library mapped into the process. The list covers the process and not
    // just this test, so a web engine loaded by an earlier test in the same process would show up
    // too.
    QFile libraries("/proc/self/maps");
    ASSERT_TRUE(libraries.open(QIODevice::ReadOnly));
    EXPECT_FALSE(libraries.readAll().contains("WebEngine"));
    EXPECT_FALSE(loadedWebEngine());
}

TEST_F(CardPayment, EventsThatNameNoScreenSayNone)
{
    const auto provider = std::make_shared<RecordingProvider>("shop");
    Kivo::registerAnalyticsProvider(provider);
    openPaymentScreen();
    // Lets events that are still queued reach the provider before its calls are read.
    drainEvents();

    // The requests of the screens shown meanwhile name none.
    std::vector<std::string> requestEvents;
    std::ranges::copy_if(provider->calls, std::back_inserter(requestEvents), [](const std::string& event) {
        return event.starts_with("RQ") || event.starts_with("RS");
    });
    // Each() holds for an empty list, so the size check is what keeps this from passing when no
    // request event was recorded at all. At least five are needed.
    EXPECT_THAT(requestEvents, AllOf(SizeIs(testing::Gt(4)), Each(HasSubstr(" View=None"))));
    EXPECT_THAT(provider->calls,
                Contains(AllOf(StartsWith("LCPayViewAppeared "), HasSubstr(" View=PayView"))));
}

TEST_F(CardPayment, ThePaymentScreenAsksForTheLocationOnce)
{
    // Comes before the capture starts, so whatever this setup prints is not part of the counted
    // log.
    shop.setUpSdk();
    Log::setEnabled(true);
    testing::internal::CaptureStdout();
    openPaymentScreen();
    const auto log = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_EQ(log.count(QStringLiteral("Service DefaultLocationManager inited")), 1);
}

TEST_F(CardPayment, WorksOnTheStubProviderWithoutARequest)
{
    // Takes the current settings, changes the network state alone and installs the result, which
    // leaves the other settings as they were.
    auto settings = Settings::current();
    settings.networkState = NetworkState::Local;
    Settings::install(settings);
    shop.options.environment = KEnvironment::sandboxFakeBankApp;

    openPaymentScreen();
    customer.click(payButton);
    customer.click(closeButton);

    EXPECT_THAT(shop.outcomes(), ElementsAre(success));
    // Covers requests to any endpoint, so the sign-in must do without the bank just as the payment
    // does.
    EXPECT_THAT(bank.requests(), IsEmpty());
}

TEST_F(CardPayment, NeedsOnlyTheKeyboard)
{
    // With a saved sign-in the path does not lead through the bank's app, where the keyboard steps
    // below could not follow.
    saveSignIn();
    shop.show(order);
    // Each pair names the text that shows which screen has come up, then the button to press
    // there. The second pair waits for "Профиль" because "Оплатить" is already on the first
    // screen: waiting for the button's own text could match too early.
    for (const auto& [screen, button] :
         {std::pair{payButton, payButton}, {"Профиль", payButton}, {closeButton, closeButton}}) {
        customer.find(screen);
        customer.tabTo(button);
        customer.press(Qt::Key_Space);
    }

    EXPECT_THAT(shop.outcomes(), ElementsAre(success));
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
}

TEST_F(CardPayment, SettledScreenDoesNotRepaint)
{
    // Animations have to run for this test, since an endless one is exactly what it looks for.
    Clock::instance().setAnimationScale(1);
    openPaymentScreen();

    // Pictures come in real time, and each ends a shimmer. Whatever never stops fails here.
    PaintCounter counter;
    // Each attempt starts from zero and moves the clock by 5 s in 100 steps of 50 ms, handling
    // events after each step. One attempt without a single paint is enough, so paints from
    // pictures that arrive during earlier attempts do no harm.
    EXPECT_TRUE(waitUntil([&] {
        counter.paints = 0;
        for (auto elapsed = 0ms; elapsed < 5s; elapsed += 50ms) {
            Clock::instance().advance(50ms);
            drainEvents();
        }
        return counter.paints == 0;
    }));

    // A counter that sees nothing would pass the check above, so one forced repaint proves that it
    // does see paints.
    customer.find(payButton)->update();
    EXPECT_TRUE(waitUntil([&] { return counter.paints > 0; })) << "The counter is blind";
}

TEST_F(CardPayment, CanBePaidInAnyWindow)
{
    for (const auto& [name, size] :
         {std::pair{"narrow", QSize(320, 640)}, {"wide", QSize(1200, 900)}, {"low", QSize(700, 360)}}) {
        SCOPED_TRACE(name);
        // The size is fixed before the payment opens, so the screen is laid out for this window
        // from the start.
        shop.window()->setFixedSize(size);
        order = bank.registerOrder();
        saveSignIn();
        shop.show(order);
        Kivo::pay(shop.window(), shop.method, shop.paymentRequest(order), shop.payCompletion());
        customer.find("Профиль");
        // Gives each size pictures of its own, such as "pay-narrow" and "pay-low", so that a later
        // round does not reuse the name of an earlier one.
        takeScreenshots(QString("pay-") + name);
        customer.click(payButton);
        customer.click(closeButton);
        EXPECT_EQ(shop.outcomes().back(), success);
    }
}

TEST_F(CardPayment, OrderWithoutAnAmountConnectsTheCard)
{
    // An amount of zero turns the payment into connecting a card: the button reads "Подключить" in
    // place of "Оплатить", yet the merchant still hears success and the bank counts the order as
    // paid.
    order = bank.registerOrder(0);
    openPaymentScreen();
    takeScreenshots("connect");
    customer.click("Подключить");
    customer.find(closeButton);
    EXPECT_TRUE(customer.sees("•• 4821"));
    takeScreenshots("connected");
    customer.click(closeButton);

    EXPECT_THAT(shop.outcomes(), ElementsAre(success));
    EXPECT_TRUE(bank.isPaid(order));
}

TEST_F(CardPayment, TwoClicksSendOnePayment)
{
    openPaymentScreen();
    // Real mouse input, where whatever appears after the first click may catch the second. The
    // half further down leaves that protection out.
    customer.doubleClick(payButton);
    customer.click(closeButton);
    EXPECT_THAT(shop.outcomes(), ElementsAre(success));
    EXPECT_THAT(bank.requests(Endpoint::payOnline), SizeIs(1));
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));

    // An assistive tool presses the button itself, whatever covers it.
    openNextOrder();
    // Emitting the signal skips mouse delivery, so both presses reach the handler and it has to
    // ignore the second by itself.
    auto* button = qobject_cast<QAbstractButton*>(customer.find(payButton));
    Q_EMIT button->clicked();
    Q_EMIT button->clicked();
    customer.click(closeButton);
    EXPECT_THAT(shop.outcomes(), ElementsAre(success, success));
    // One and not two, because openNextOrder() cleared the first order's request, while the
    // outcomes above hold both orders.
    EXPECT_THAT(bank.requests(Endpoint::payOnline), SizeIs(1));
}

TEST_F(CardPayment, AnswerThatProvesNothingIsWaitingAndIsNeverRepeated)
{
    // None of these answers tells whether money moved. The `afterWork` variants fail after the
    // bank has charged and their twins before it, and the two look alike from the SDK's side, so
    // all must end in `waiting`.
    const std::pair<const char*, Fault> cases[] = {
        {"a 502 page", Fault::badGateway()},
        {"a 502 page after the charge", Fault::badGateway(Fault::afterWork)},
        {"a drop", Fault::drop()},
        {"a drop after the charge", Fault::drop(Fault::afterWork)},
        {"half an answer", Fault::cutShort()},
        {"a bare status", Fault::answer(500, R"({"httpStatus":500})")},
        {"a page with status 200", Fault::answer(200, "<html>Технические работы</html>")},
        {"an unreadable error code", Fault::answer(200, R"({"errorCode":"DECLINED"})")},
        {"a verdict without an error",
         Fault::answer(200, R"({"fraudMonCheckResult":{"actionCode":"DENY"}})")},
    };
    // With retries switched on, a single request per order shows that the SDK declines to repeat
    // the payment, not that repeating was turned off.
    bank.setToggle("retryPayment", true);
    for (const auto& [name, fault] : cases) {
        SCOPED_TRACE(name);
        openNextOrder();
        bank.inject(Endpoint::payOnline, fault);
        customer.click(payButton);
        customer.waitFor(inProgress);
        customer.find(cancelButton);
        takeScreenshots("waiting");
        // Leaving by Escape must still report `waiting`. Reporting `cancelled` would tell the
        // merchant that nothing was charged, which is not known here.
        customer.press(Qt::Key_Escape);

        EXPECT_EQ(shop.outcomes().back(), waiting);
        EXPECT_THAT(bank.requests(Endpoint::payOnline), SizeIs(1));
    }
}

TEST_F(CardPayment, TimeOutIsWaitingAfterOneRequest)
{
    openPaymentScreen();
    bank.inject(Endpoint::payOnline, Fault::hang());
    customer.click(payButton);
    // The request must be under way before the clock moves, or its time limit would start after
    // the jump and never run out.
    waitForHeldRequest();
    Clock::instance().advance(20s);
    customer.waitFor(inProgress);
    customer.click(cancelButton);

    EXPECT_THAT(shop.outcomes(), ElementsAre(waiting));
    EXPECT_THAT(bank.requests(Endpoint::payOnline), SizeIs(1));
}

TEST_F(CardPayment, SheetIsLockedWhilePayingAndSuccessSurvivesTheSwipe)
{
    openPaymentScreen();
    // Found before the payment starts, so that the same widget can be clicked and dragged by
    // position once the sheet is locked.
    const auto* cancel = customer.find(cancelButton);
    const auto* sheet = RootVC::of(*service<SDKManager>())->topSheet();
    bank.inject(Endpoint::payOnline, Fault::hang());
    customer.click(payButton);
    waitForHeldRequest();

    EXPECT_TRUE(sheet->isLocked());
    // A click on the cancel button, a downward swipe and Escape are the ways out tried here, and
    // none may close the sheet while the request is held.
    customer.clickAt(cancel, cancel->rect().center());
    customer.drag(cancel->parentWidget(), {100, 20}, {0, 450});
    customer.press(Qt::Key_Escape);
    // A close that was merely queued would happen here, before the check that the shop still
    // waits.
    drainEvents();
    EXPECT_TRUE(shop.isWaitingForAnswer());
    takeScreenshots("paying");

    bank.release();
    customer.find(closeButton);
    // The same key that did nothing during the payment now closes the sheet, and the outcome is
    // `success` because the answer has come.
    customer.press(Qt::Key_Escape);
    EXPECT_THAT(shop.outcomes(), ElementsAre(success));
}

TEST_F(CardPayment, HostWindowDestroyedWhilePayingIsWaitingAndTheLateAnswerTouchesNothing)
{
    openPaymentScreen();
    // The bank does its work first and then holds the answer, so the window goes away at a point
    // where the charge may already exist.
    bank.inject(Endpoint::payOnline, Fault::hang(Fault::afterWork));
    customer.click(payButton);
    waitForHeldRequest();
    // The outcome is checked right after the delete, with no drainEvents() between, so it has to
    // be reported as part of the destruction.
    delete shop.window();
    EXPECT_THAT(shop.outcomes(), ElementsAre(waiting));

    openNextOrder();
    // The first order's answer arrives while the second order's screen is open. If it reached that
    // screen, the second outcome would not be `cancelled`.
    bank.release();
    customer.click(cancelButton);
    EXPECT_THAT(shop.outcomes(), ElementsAre(waiting, cancelled));
}

TEST_F(CardPayment, ClosedBeforeTheRequestLeavesNothingIsSent)
{
    openPaymentScreen();
    // The signal is emitted directly and the window closed right after, so the test gives the
    // event loop no turn in which the request could leave.
    Q_EMIT qobject_cast<QAbstractButton*>(customer.find(payButton))->clicked();
    shop.window()->close();

    EXPECT_THAT(shop.outcomes(), ElementsAre(cancelled));
    // Gives a request that was still scheduled its chance to go out. Without this the empty list
    // below would prove little.
    drainEvents();
    EXPECT_THAT(bank.requests(Endpoint::payOnline), IsEmpty());
}

TEST_F(CardPayment, RefusalsChargeNothing)
{
    // An action that the SDK does not know must be treated like a denial: the customer can only
    // give up, and the merchant hears `cancelled`.
    for (const auto verdict : {Verdict::deny, Verdict::unknownAction}) {
        monitorPayments(verdict);
        openNextOrder();
        customer.click(payButton);
        customer.click(giveUp);
        EXPECT_EQ(shop.outcomes().back(), cancelled);
    }

    openNextOrder();
    // A refusal by the gateway, in contrast, ends in `error`. Code 7 reaches the merchant with the
    // public description of ErrorCode::noMoney.
    bank.inject(Endpoint::payOnline, Fault::gatewayError(7));
    customer.click(payButton);
    customer.find(giveUp);
    customer.press(Qt::Key_Escape);
    EXPECT_EQ(shop.outcomes().back(), error);
    EXPECT_EQ(shop.replies().back().description, publicDescription(ErrorCode::noMoney));
    EXPECT_THAT(bank.charges(), IsEmpty());
}

TEST_F(CardPayment, AnyVerdictAfterTheReviewIsARefusal)
{
    // Builds a 423 answer around the given action. For "DENY" the body has "actionCode":"DENY"
    // next to "confirmMethodFactor":"HINT", so the rounds differ in the action alone.
    const auto verdict = [](const std::string& action) {
        return Fault::answer(423, R"({"errorCode":"423","fraudMonCheckResult":{"actionCode":")" + action
                                      + R"(","confirmMethodFactor":"HINT"}})");
    };
    monitorPayments(Verdict::hint);
    for (const auto* action : {"DENY", "REVIEW", "POSTPONE"}) {
        SCOPED_TRACE(action);
        openNextOrder();
        // Skipping one lets the first request through to the bank, whose `hint` verdict brings up
        // the question. The request sent after "Да, это я" then meets the injected answer, which
        // makes two requests in all.
        bank.inject(Endpoint::payOnline, verdict(action).skipping(1));
        customer.click(payButton);
        customer.click(itWasMe);
        customer.click(giveUp);
        EXPECT_EQ(shop.outcomes().back(), cancelled);
        EXPECT_THAT(bank.requests(Endpoint::payOnline), SizeIs(2));
    }
}

TEST_F(CardPayment, ReviewThatAsksForAnUnknownProofIsNotRepeated)
{
    openPaymentScreen();
    // The question appears and the customer confirms it, but the proof asked for is "CALL", which
    // the SDK cannot give. So no second request follows, unlike with "HINT", where confirming
    // sends one.
    bank.inject(Endpoint::payOnline, Fault::answer(423, R"({"errorCode":"423","fraudMonCheckResult":{
        "actionCode":"REVIEW","confirmMethodFactor":"CALL","formParameters":{"buttonConfirmText":"Да, это я"}}})"));
    customer.click(payButton);
    customer.click(itWasMe);
    customer.click(giveUp);

    EXPECT_THAT(shop.outcomes(), ElementsAre(cancelled));
    EXPECT_THAT(bank.requests(Endpoint::payOnline), SizeIs(1));
}

TEST_F(CardPayment, QuestionThatLeavesUnansweredPaysNothingAndFreesTheScreen)
{
    monitorPayments(Verdict::hint);
    openPaymentScreen();
    customer.click(payButton);
    customer.find(itWasMe);
    // Takes the question off the sheet without an answer, neither confirming nor giving up.
    RootVC::of(*service<SDKManager>())->topSheet()->topScreen()->leave();
    // The payment screen is back, and the single request below shows that leaving the question did
    // not count as a yes.
    customer.find("Профиль");
    EXPECT_THAT(bank.requests(Endpoint::payOnline), SizeIs(1));

    // A payment still marked as running would make this click do nothing, and closeButton would
    // never come.
    customer.click(payButton);
    customer.click(closeButton);
    EXPECT_THAT(shop.outcomes(), ElementsAre(success));
}

TEST_F(CardPayment, PaymentAccountIsChargedByOrderAfterAReview)
{
    // Environment, method and phone number are set before the screen opens, since the payment is
    // started from them.
    shop.options.environment = KEnvironment::sandboxFakeBankApp;
    shop.method = KivoMethod::withPhoneNumber(KPaymentTool::paymentAccount);
    shop.phoneNumber = "79001234567";
    monitorPayments(Verdict::hint);
    openPaymentScreen();
    customer.click(payButton);
    customer.click(itWasMe);
    customer.click(closeButton);

    EXPECT_THAT(shop.outcomes(), ElementsAre(success));
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
    // The customer's confirmation travels with the first token request, and the charge then goes
    // through a single payment order.
    EXPECT_THAT(bank.requests(Endpoint::paymentToken).at(0).body, HasSubstr("CONFIRMED_GENUINE"));
    EXPECT_THAT(bank.requests(Endpoint::paymentOrder), SizeIs(1));
}

TEST_F(CardPayment, RefusedInstalmentsEndInAnErrorOrInPayingInFull)
{
    shop.method = KivoMethod::withPartPay();
    bank.configure(
        [](BankSetup& setup) { setup.behaviour.instalments = sandbox::Instalments::paymentRefused; });
    // Signs in without openPaymentScreen(), as this method's screen is awaited by its own button
    // and not by "Профиль".
    signIn();
    customer.find("Оплатить частями");
    takeScreenshots("part-pay");
    customer.click("Оплатить частями");
    customer.click(closeButton);
    EXPECT_THAT(shop.outcomes(), ElementsAre(error));

    // The same order is paid a second time. The single charge checked at the end therefore also
    // shows that the refused instalments took nothing.
    shop.pay(order);
    customer.click("Оплатить частями");
    customer.click("Оплатить полностью");
    // Waits for the bank's own record, so that the charge is there before the outcome and the
    // charges are compared.
    customer.waitUntil("the order to be paid", [this] { return bank.isPaid(order); });
    customer.waitFor("1 500 ₽");
    customer.click(closeButton);
    EXPECT_THAT(shop.outcomes(), ElementsAre(error, success));
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
}

TEST_F(CardPayment, RequestThatNeverLeftMayBeTriedAgain)
{
    openPaymentScreen();
    // The network goes once the screen is open, so the payment is the first thing to fail and not
    // the sign-in.
    loseNetwork();
    customer.click(payButton);
    customer.click(closeButton);
    // A request that never left cannot have charged anything, so closing reports `cancelled` where
    // a lost answer would report `waiting`.
    EXPECT_THAT(shop.outcomes(), ElementsAre(cancelled));

    regainNetwork();
    openNextOrder();
    loseNetwork();
    customer.click(payButton);
    customer.find(tryAgain);
    // Restored between the failure and the second attempt, which must then use the gateway's
    // current address and charge the order once.
    regainNetwork();
    customer.click(tryAgain);
    customer.waitUntil("the order to be paid", [this] { return bank.isPaid(order); });
    customer.click(closeButton);
    EXPECT_THAT(shop.outcomes(), ElementsAre(cancelled, success));
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
}

TEST_F(CardPayment, FailureThatWasRetriedIsNotWhatTheMerchantHears)
{
    shop.method = KivoMethod::withBonuses();
    openPaymentScreen();

    // A token moves no money, so its lost answer is no reason for `waiting` either.
    bank.inject(Endpoint::paymentToken, Fault::drop());
    // Both faults are set up front but strike in turn: the first attempt stops at the token, and
    // the second gets its token and fails at the payment.
    bank.inject(Endpoint::payOnline, Fault::gatewayError(2));
    customer.click(payButton);
    customer.waitFor("Нет интернета");
    customer.click(tryAgain);
    customer.waitFor("Списание бонусов временно недоступно");
    // Set after the second failure, so that the first two attempts fail through the injected
    // faults and the third through the verdict.
    monitorPayments(Verdict::unknownAction);
    customer.click(tryAgain);
    customer.click(giveUp);

    // The last attempt decides: the merchant hears `cancelled`, not an `error` left from the
    // bonuses that failed before it.
    EXPECT_THAT(shop.outcomes(), ElementsAre(cancelled));
    // The one request belongs to the second attempt. The first ended at the token, and the third
    // is refused without reaching this endpoint again.
    EXPECT_THAT(bank.requests(Endpoint::payOnline), SizeIs(1));
}

TEST_F(CardPayment, SuccessClosesWithoutTheCustomersDataToo)
{
    openPaymentScreen();
    bank.inject(Endpoint::payOnline, Fault::hang());
    customer.click(payButton);
    waitForHeldRequest();
    // The customer's data goes while the answer is held, so the success has to be handled with no
    // user left. No click on closeButton follows.
    service<UserService>()->clearUser();
    bank.release();

    EXPECT_THAT(shop.outcomes(), ElementsAre(success));
}

TEST_F(CardPayment, UnderABoundCardTheButtonDoesNothingAndTheScreenStaysUsable)
{
    openPaymentScreen();
    // The strategy changes after the screen has opened, so the button is there to be pressed
    // although it cannot pay this way.
    service<SDKManager>()->setPayStrategy(PayStrategy::bindingPayment);
    customer.click(payButton);
    // Cancelling must still work, which it would not if the ignored click had locked the sheet as
    // a payment does.
    customer.click(cancelButton);

    EXPECT_THAT(shop.outcomes(), ElementsAre(cancelled));
    EXPECT_THAT(bank.requests(Endpoint::payOnline), IsEmpty());
}

TEST_F(CardPayment, PaymentsOfAProcessShareTheConnectionsToTheGateway)
{
    int firstPayment = 0;
    ASSERT_NO_FATAL_FAILURE(payTwoOrders([&] {
        // Requests that overlap take a connection each.
        firstPayment = bank.connections(Host::gateway);
        EXPECT_THAT(firstPayment, AllOf(Ge(1), Le(2)));
        // A merchant may well set the library up again for each order. The connections are the process's.
        shop.setUpSdk();
    }));
    // The count was taken between the two payments, so equality means that the second opened
    // nothing: if the first used 2 connections, it is still 2.
    EXPECT_EQ(bank.connections(Host::gateway), firstPayment);
}

TEST_F(CardPayment, TheNextPaymentConnectsAnewWhenTheGatewayHasClosedTheKeptConnections)
{
    int firstPayment = 0;
    ASSERT_NO_FATAL_FAILURE(payTwoOrders([&] {
        firstPayment = bank.connections(Host::gateway);
        // Closed from the bank's side between the payments, so the SDK still holds connections
        // that no longer work when the second begins.
        bank.closeConnections(Host::gateway);
    }));
    // The count includes closed connections, so it has to grow. After a first payment with 2, the
    // second may bring it to 3 or 4, and more would mean repeated connecting.
    EXPECT_THAT(bank.connections(Host::gateway), AllOf(Gt(firstPayment), Le(firstPayment + 2)));
}

TEST_F(CardPayment, TheFirstRequestCarriesTheInstallationsIdentifierThatTheNextLaunchFinds)
{
    openPaymentScreen();
    const auto requests = bank.requests();
    ASSERT_THAT(requests, Not(IsEmpty()));
    // Checked first, because the identifier must be there from the very first request and not from
    // some later one.
    ASSERT_EQ(requests.front().endpoint, Endpoint::remoteConfig);
    const auto userId = requests.front().header("userId");
    EXPECT_THAT(userId, Not(IsEmpty()));

    // The identifier has to outlast a restart of the keyring as well as a new launch.
    keyring.restart();
    ASSERT_TRUE(launchAgainUntil(Endpoint::remoteConfig));
    // The last configuration request is the new launch's, since those of the first launch are
    // still recorded.
    EXPECT_EQ(bank.requests(Endpoint::remoteConfig).back().header("userId"), userId);
}

TEST_F(CardPayment, TheAddressLookupFindsTheConnectionThatOpenedWhileTheConfigurationLoaded)
{
    bank.inject(Endpoint::remoteConfig, Fault::hang());
    // Starts the payment without signing in, because the configuration is held and the approval
    // has to come after the release below.
    shop.pay(order);
    waitForHeldRequest();
    // The connection has opened once its handshake is over. Qt gives a request that comes during the
    // handshake a connection of its own, which a configuration that answers sooner than the lookup's host
    // can shake hands would meet.
    EXPECT_TRUE(waitUntil([&] { return bank.securedConnections(Host::addressLookup) == 1; }));
    // Still under the first attempt, which the bank holds.
    EXPECT_THAT(bank.requests(Endpoint::remoteConfig), SizeIs(1));
    bank.release();
    bankApp.approve();
    customer.find("Профиль");

    EXPECT_THAT(bank.requests(Endpoint::addressLookup), SizeIs(1));
    // One request over one connection: the lookup used the connection opened ahead and did not add
    // its own.
    EXPECT_EQ(bank.connections(Host::addressLookup), 1);
}

TEST_F(CardPayment, TheAddressLookupGoesToTheHostThatTheConfigurationNames)
{
    shop.show(order);
    // A second server without any flaw gives the settings a host of their own, which the bank
    // counts apart as Host::flawed. A lookup sent to the wrong host would therefore be seen.
    lookupFallback() = QUrl(QString::fromStdString(bank.startFlawedServer(sandbox::TlsFlaw::none)));
    openPaymentScreen();

    const auto lookups = bank.requests(Endpoint::addressLookup);
    ASSERT_THAT(lookups, SizeIs(1));
    EXPECT_EQ(lookups[0].host, Host::addressLookup);
    // The connection that opened ahead to the host of the settings stays unused.
    EXPECT_EQ(bank.connections(Host::flawed), 1);
    // Connected but never asked: the lookup went to the configured host although a connection to
    // this one stood ready.
    EXPECT_THAT(bank.requests(Host::flawed), IsEmpty());
}

TEST_F(CardPayment, SecondOrderCarriesNothingOfTheFirst)
{
    const auto first = order;
    // The first order is given marks that the second lacks: a phone number, the language "kk", a
    // session and a card chosen by hand.
    shop.phoneNumber = "79001234567";
    shop.show(first);
    Kivo::pay(shop.window(), shop.bankInvoiceRequest(first, "kk"), shop.paymentCompletion());
    bankApp.approve();
    customer.find("Профиль");
    service<AuthManager>()->phone = shop.phoneNumber;
    const auto firstSession = service<AuthManager>()->sessionId->toStdString();
    // Picks the second card of the list, so the charge to "4821" further down shows that the
    // choice was not carried over.
    service<UserService>()->setSelectedCard(service<UserService>()->user()->paymentToolInfo.paymentTool[1]);
    bank.inject(Endpoint::payOnline, Fault::gatewayError(7));
    customer.click(payButton);
    customer.click(giveUp);
    ASSERT_THAT(shop.outcomes(), ElementsAre(error));
    // Proves that the first order did send "kk". Otherwise its absence later would mean nothing.
    ASSERT_EQ(bank.requests(Endpoint::payOnline).front().header("Accept-Language"), "kk");

    // Leaves the second order's requests alone in the record, so the search below cannot hit the
    // first order's own.
    bank.clearRequests();
    // With the number gone from the shop, a request could carry it only if the SDK had kept it.
    shop.phoneNumber.reset();
    order = bank.registerOrder(20'000);
    shop.pay(order);
    customer.find("Профиль");
    customer.click(payButton);
    customer.click(closeButton);
    ASSERT_THAT(shop.outcomes(), ElementsAre(error, success));
    EXPECT_EQ(bank.charges().at(0).cardNumber, "4821");
    EXPECT_THAT(bank.charges(order), ElementsAre(20'000));

    for (const auto& request : bank.requests()) {
        // Joins the body and all header values into one text, so each trace is looked for in both
        // at once.
        auto whole = request.body;
        for (const auto& [name, value] : request.headers)
            whole += value;
        for (const auto& trace : {first.invoiceId, firstSession, std::string("79001234567")})
            EXPECT_THAT(whole, Not(HasSubstr(trace))) << request.path;
        // Compared as a whole header, since two letters could turn up by chance inside the joined
        // text.
        EXPECT_NE(request.header("Accept-Language"), "kk");
    }

    // Neither the first one's error nor the second one's success is left for a third.
    shop.pay(bank.registerOrder());
    customer.find("Профиль");
    customer.click(cancelButton);
    EXPECT_THAT(shop.outcomes(), ElementsAre(error, success, cancelled));
}

} // namespace
} // namespace kivo::test
