/*
 * Opens the payment sheet over a shop window and checks its place, its keyboard and pointer
 * handling, the hand-over to the bank's app and the answer that each way of ending gives. The
 * fixture makes every session request fail, so a payment stops at the offer to pay in the bank's
 * app; tests that need the splash or a sign-in clear that fault first. Answers go through a
 * checked completion into the shop's record, which grows over a test, so the expected lists of
 * outcomes name the earlier payments too.
 */
#include "KivoSdk/Composition/KWPayService.h"
#include "KivoSdk/Presentation/Alert/AlertService.h"
#include "KivoSdk/Presentation/SheetView.h"
#include "KivoSdk/Services/PaymentService/PaymentService.h"
#include "KivoSdk/Services/SecureChallengeService/SecureChallengeService.h"
#include "Platform/Time/Clock.h"
#include "Sandbox/Customer/Sight.h"
#include "Tests/Payments/PaymentTest.h"

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

using namespace std::chrono_literals;

namespace kivo::test {
namespace {

using enum KivoState;

const QString giveUp = "Отменить оплату";
const QString toBankApp = "Перейти в приложение";
const QString systemError = "Системная или внутренняя ошибка.";

// Gives the first visible sheet, or null when none is on the screen. Tests that may have closed it
// assert on the result before using it.
QWidget* sheet()
{
    for (auto* widget : sandbox::sight::visibleWidgets()) {
        if (qobject_cast<SheetView*>(widget))
            return widget;
    }
    return nullptr;
}

/// Payments that get no further than the offer to pay in the bank's app.
class Sheet : public PaymentTest {
protected:
    // The fault holds for every payment of a test until clearFaults() is called.
    Sheet() { bank.inject(Endpoint::sessionId, Fault::badGateway().always()); }

    /// Also checks where and when the completion runs.
    Kivo::PaymentCompletion completion()
    {
        return
            [record = shop.paymentCompletion()](KivoState state, const QString& info, const auto& sessionId) {
                EXPECT_EQ(QThread::currentThread(), qApp->thread());
                // The sheet must have left the screen before the merchant hears of the outcome.
                EXPECT_FALSE(sheet());
                record(state, info, sessionId);
            };
    }

    // The shop is shown first, so that a payment with a null view still finds a host window on the
    // screen.
    void payOver(QWidget* view)
    {
        shop.show(order);
        Kivo::pay(view, shop.bankInvoiceRequest(order), completion());
    }

    /// Leaves the payment on its splash, with the configuration loaded.
    void payUntilSplash()
    {
        // The constructor's lasting fault has to go before the hang is injected; in the other
        // order the hang would be cleared as well.
        bank.clearFaults();
        bank.inject(Endpoint::sessionId, Fault::hang());
        payOver(shop.window());
        waitForHeldRequest();
        drainEvents();
    }

    // The pull starts 20 pixels below the sheet's upper edge and goes straight down. On a sheet
    // 490 pixels high a share of 0.6 is a pull of 294 pixels. Nothing here sets the clock going
    // again after the freeze.
    void pullSheet(double shareOfHeight)
    {
        Clock::instance().freeze();
        customer.drag(sheet(), {100, 20}, {0, qRound(sheet()->height() * shareOfHeight)});
        drainEvents();
    }
};

TEST_F(Sheet, StandsOnTheLowerEdgeOfTheHostAndFollowsItsSize)
{
    shop.show(order);
    takeScreenshots("shop");
    payUntilSplash();
    takeScreenshots("splash");

    // The sheet takes 70 % of the window's height and at most 430 pixels of its width, centred. In
    // 1000 x 700 that is 490 high from y = 210, with 285 left free on either side; in 360 x 600 it
    // is 420 high from y = 180 and fills the width.
    for (const auto& [window, expected] : {std::pair(QSize(1000, 700), QRect(285, 210, 430, 490)),
                                           std::pair(QSize(360, 600), QRect(0, 180, 360, 420))}) {
        shop.window()->resize(window);
        drainEvents();
        EXPECT_EQ(sheet()->window(), shop.window());
        EXPECT_EQ(QRect(sheet()->mapTo(shop.window(), QPoint()), sheet()->size()), expected);
    }
}

TEST_F(Sheet, WithoutAViewItHasAWindowOfItsOwnOverTheHosts)
{
    payOver(nullptr);
    // The QPointer turns null when the window is destroyed, which the last check relies on: hiding
    // the window would not be enough.
    const QPointer ownWindow = customer.find(giveUp)->window();
    EXPECT_NE(ownWindow, shop.window());
    EXPECT_EQ(ownWindow->geometry(), shop.window()->geometry());

    customer.click(giveUp);
    EXPECT_THAT(shop.outcomes(), ElementsAre(error));
    EXPECT_FALSE(ownWindow);
}

TEST_F(Sheet, WithNoWindowOnTheScreenThePaymentFailsAndTheNextOneWorks)
{
    shop.show(order);
    shop.window()->hide();
    // A null view and a view in a hidden window must fail alike, and before the bank gets a single
    // request.
    for (QWidget* view : std::initializer_list<QWidget*>{nullptr, shop.window()}) {
        payOver(view);
        shop.outcomes();
        EXPECT_EQ(shop.replies().back().description, systemError);
    }
    EXPECT_THAT(bank.requests(), IsEmpty());

    shop.window()->show();
    payOver(shop.window());
    customer.click(giveUp);
    // Two errors come from the payments without a window and the third from giving up, so the
    // failures did not block the next payment.
    EXPECT_THAT(shop.outcomes(), ElementsAre(error, error, error));
}

TEST_F(Sheet, WithTheGatewayDownOnAFreshInstallationBothEndingsAreErrors)
{
    // The whole host is down, not just the session endpoint, so nothing at all can be learnt from
    // the gateway.
    bank.inject(Host::gateway, Fault::drop().always());
    payOver(shop.window());
    customer.find(giveUp);
    takeScreenshots("hand-over");
    // The second click must not give a second answer.
    customer.doubleClick(giveUp);
    EXPECT_THAT(shop.outcomes(), ElementsAre(error));
    // The merchant gets a session id even though the gateway has answered nothing; value() throws
    // if it is absent.
    EXPECT_EQ(shop.replies().back().localSessionId.value().size(), 12);

    payOver(shop.window());
    customer.click(toBankApp);
    customer.waitFor("Не смогли открыть ни одно из приложений банка");
    customer.click("Закрыть");
    EXPECT_THAT(shop.outcomes(), ElementsAre(error, error));
    EXPECT_EQ(shop.replies().back().description, systemError);
    EXPECT_NE(shop.replies()[0].localSessionId, shop.replies()[1].localSessionId);
}

TEST_F(Sheet, ADeprecatedVersionHandsTheInvoiceToTheFirstBankAppThatOpens)
{
    bank.configure([](auto& setup) { setup.configuration.deprecatedVersions = {KivoSdkVersionString}; });
    payOver(shop.window());
    // This first payment loads the configuration that declares the version deprecated. The next
    // one must manage with it, as the bank may then see no request.
    customer.click(giveUp);
    shop.outcomes();

    bank.clearRequests();
    bankApp.uninstall("norvbank");
    bankApp.install("norvlite");
    payOver(shop.window());
    customer.doubleClick(toBankApp);
    // Handing the invoice over ends the payment as waiting, since the charge comes only when the
    // customer approves in the app.
    EXPECT_THAT(shop.outcomes(), ElementsAre(error, waiting));
    EXPECT_THAT(bank.requests(), IsEmpty());

    const auto invoice = QString::fromStdString(order.invoiceId);
    EXPECT_THAT(bankApp.openedLinks(), ElementsAre(QUrl("norvlite://vemopay/invoicing/v2?bankInvoiceId="
                                                        + invoice + "&operationType=app2app")));
    bankApp.approve();
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));

    // The invoice stays one value of the link, whatever the merchant's text holds.
    auto odd = order;
    // Unescaped, the ampersand would start a second operationType, the hash would cut off the rest
    // as a fragment and %41 would be read as the letter A. The text has 31 characters, so the
    // resize below adds one zero.
    odd.invoiceId = "1&operationType=web#x+y%41=z/?;";
    odd.invoiceId.resize(32, '0');
    shop.show(odd);
    Kivo::pay(shop.window(), shop.bankInvoiceRequest(odd), completion());
    customer.click(toBankApp);
    EXPECT_THAT(shop.outcomes(), ElementsAre(error, waiting, waiting));
    const QUrlQuery query(bankApp.openedLinks().last());
    EXPECT_EQ(query.queryItemValue("bankInvoiceId", QUrl::FullyDecoded).toStdString(), odd.invoiceId);
    EXPECT_EQ(query.queryItemValue("operationType"), "app2app");
    EXPECT_FALSE(bankApp.openedLinks().last().hasFragment());
}

TEST_F(Sheet, ABankAppWhoseLinkHasNoSchemeEndsTheHandOverBeforeTheAppsAfterIt)
{
    bank.configure([](auto& setup) {
        setup.configuration.bankApps = {{1, "Норвбанк Онлайн", ""}, {2, "Норвбанк Лайт", "norvlite"}};
    });
    bankApp.uninstall("norvbank");
    bankApp.install("norvlite");
    payOver(shop.window());
    customer.click(toBankApp);
    customer.waitFor("Не смогли открыть ни одно из приложений банка");
    customer.click("Закрыть");

    // The second app is installed and could take the link, yet it is not tried and the payment
    // ends as an error.
    EXPECT_THAT(shop.outcomes(), ElementsAre(error));
    EXPECT_THAT(bankApp.openedLinks(), IsEmpty());
}

TEST_F(Sheet, OnlyACancelledPaymentInPartsTellsTheBankThatItWasLeft)
{
    bank.clearFaults();
    // The sign-in of the first payment fails after the approval, so giving up there ends in an
    // error and not in a cancellation. That payment must send no report although it is in parts.
    bank.inject(Endpoint::sdkAuth, Fault::badGateway());
    shop.show(order);
    Kivo::payWithPartPay(shop.window(), shop.bankInvoiceRequest(order), completion());
    bankApp.approve();
    customer.find(toBankApp);
    customer.click(giveUp);
    shop.outcomes();

    using Entry = void (*)(QWidget*, const KBankInvoicePaymentRequest&, Kivo::PaymentCompletion);
    // The casts choose the overload that takes no payment method; the name Kivo::pay alone would
    // be ambiguous.
    for (const Entry entry : {Entry(&Kivo::pay), Entry(&Kivo::payWithPartPay)}) {
        // Links are counted because the app has already been opened by the payments before.
        const auto links = bankApp.openedLinks().size();
        entry(shop.window(), shop.bankInvoiceRequest(order), completion());
        customer.waitUntil("the bank's app", [&] { return bankApp.openedLinks().size() > links; });
        customer.click(giveUp);
        shop.outcomes();
    }
    EXPECT_THAT(shop.outcomes(), ElementsAre(error, cancelled, cancelled));

    // One report is waited for, then the pending events run, so that a surplus report has a chance
    // to arrive before the count.
    customer.waitUntil("the report", [&] { return !bank.requests(Endpoint::statusReport).empty(); });
    drainEvents();
    const auto reports = bank.requests(Endpoint::statusReport);
    ASSERT_THAT(reports, testing::SizeIs(1));
    EXPECT_THAT(reports[0].body, testing::HasSubstr(R"("status": 1)"));
    // The last reply belongs to the cancelled payment in parts, so the report must carry the id of
    // that payment and not of the two before it.
    EXPECT_EQ(reports[0].header("localSessionId"), shop.replies().back().localSessionId->toStdString());
    EXPECT_EQ(reports[0].header("localSessionId"),
              bank.requests(Endpoint::sessionId).back().header("localSessionId"));
}

TEST_F(Sheet, ALongPullOrEscapeCancelsButAShortPullAndTheDimmingDoNot)
{
    payUntilSplash();
    const auto place = sheet()->geometry();
    pullSheet(0.05);
    // This point lies outside the sheet, on the dimmed part of the shop's window.
    customer.clickAt(shop.window(), {20, 20});
    drainEvents();
    ASSERT_TRUE(sheet());
    EXPECT_EQ(sheet()->geometry(), place);

    pullSheet(0.6);
    EXPECT_THAT(shop.outcomes(), ElementsAre(cancelled));
    EXPECT_EQ(shop.replies().back().description, "Клиент закрыл SDK.");

    // The request that hangs from the first payment must be gone first, or payUntilSplash() would
    // take it for the held request of the second payment and go on too early.
    bank.release();
    ASSERT_TRUE(waitUntil([&] { return bank.heldRequests() == 0; }));
    payUntilSplash();
    customer.press(Qt::Key_Escape);
    EXPECT_THAT(shop.outcomes(), ElementsAre(cancelled, cancelled));
}

TEST_F(Sheet, WithTheSwipeSwitchedOffItSpringsBack)
{
    bank.setToggle("swipeToDismissEnabled", false);
    payUntilSplash();
    const auto place = sheet()->geometry();

    // The pull is longer than the 0.6 that cancels when the swipe is on, and Escape is switched
    // off by the same toggle.
    pullSheet(0.9);
    customer.press(Qt::Key_Escape);
    drainEvents();

    ASSERT_TRUE(sheet());
    EXPECT_EQ(sheet()->geometry(), place);
    // The payment is still open, so the replies are read as they stand.
    EXPECT_THAT(shop.replies(), IsEmpty());
}

TEST_F(Sheet, TheKeyboardStaysInTheSheet)
{
    payOver(shop.window());
    customer.find(giveUp);
    // Five presses try to carry the focus past the last control of the sheet; it has to come round
    // instead of passing to the shop.
    for (int press = 0; press < 5; ++press) {
        customer.press(Qt::Key_Tab);
        EXPECT_TRUE(sheet()->isAncestorOf(QApplication::focusWidget()));
    }
    customer.tabTo(giveUp);
    customer.press(Qt::Key_Return);
    EXPECT_THAT(shop.outcomes(), ElementsAre(error));
}

TEST_F(Sheet, APaymentStartedInsideTheCompletionIsAPaymentLikeAnyOther)
{
    const auto next = bank.registerOrder();
    shop.show(order);
    std::vector<std::string> languages;
    // Collects the languages asked for so far and clears the requests, so that each payment adds
    // only its own.
    const auto languagesAsked = [&] {
        for (const auto& request : bank.requests(Endpoint::sessionId))
            languages.push_back(request.header("Accept-Language"));
        bank.clearRequests();
    };
    // The first payment answers this lambda and not the shop, which is why the shop records one
    // outcome below, that of the second payment.
    Kivo::pay(shop.window(), shop.bankInvoiceRequest(order, "en"),
              [&](KivoState, const QString&, const auto&) {
                  languagesAsked();
                  Kivo::pay(shop.window(), shop.bankInvoiceRequest(next), completion());
              });
    customer.click(giveUp);
    // Only the inner payment uses the shop's completion, so a shop that waits for an answer means
    // that the second payment has begun.
    customer.waitUntil("the second payment", [&] { return shop.isWaitingForAnswer(); });
    customer.click(toBankApp);

    EXPECT_THAT(shop.outcomes(), ElementsAre(waiting));
    EXPECT_EQ(bank.orderOfLink(bankApp.openedLinks().last().toString().toStdString())->invoiceId,
              next.invoiceId);
    languagesAsked();
    // The language of the first payment must not carry over to the second, which names none.
    EXPECT_THAT(languages, ElementsAre("en", testing::Ne("en")));
}

TEST_F(Sheet, EachPaymentGetsNewSessionServicesAndThePaymentServiceIsOneOfThem)
{
    payOver(shop.window());
    customer.find(giveUp);
    auto& locator = KWPayService::instance()->locator();
    // These pointers keep the first payment's services alive, so a new service cannot get the
    // address of an old one and the comparisons below cannot match by chance.
    const auto analytics = locator.resolve<AnalyticsManager>();
    const auto alerts = locator.resolve<AlertService>();
    const auto payments = locator.resolve<PaymentService>();
    const auto challenges = locator.resolve<SecureChallengeService>();
    customer.click(giveUp);
    shop.outcomes();

    payOver(shop.window());
    customer.find(giveUp);
    // The analytics outlive a payment, while the other three are made anew.
    EXPECT_EQ(locator.resolve<AnalyticsManager>(), analytics);
    EXPECT_NE(locator.resolve<AlertService>(), alerts);
    EXPECT_NE(locator.resolve<PaymentService>(), payments);
    EXPECT_NE(locator.resolve<SecureChallengeService>(), challenges);
    customer.click(giveUp);
    EXPECT_THAT(shop.outcomes(), ElementsAre(error, error));
}

TEST_F(Sheet, NeitherASecondCallNorARefusalNorSetupDisturbsTheOpenPayment)
{
    payOver(shop.window());
    customer.find(giveUp);
    auto& locator = KWPayService::instance()->locator();
    const auto services = locator.resolve<AlertService>();

    int strayAnswers = 0;
    // A call made while a payment is open is dropped without any answer, unlike the invalid
    // request below, which is refused through its own completion.
    const auto second = [&] {
        Kivo::pay(shop.window(), shop.bankInvoiceRequest(bank.registerOrder()),
                  [&](auto&&...) { ++strayAnswers; });
    };
    second();
    EXPECT_EQ(locator.resolve<AlertService>(), services);
    bool wasRefused = false;
    Kivo::pay(shop.window(), KivoMethod::default_(), {"", "", "", "", "", {}},
              [&](auto&&...) { wasRefused = true; });
    Kivo::setup({.environment = KEnvironment::sandbox});
    // Tried again because the setup in between must not make the SDK forget that a payment is
    // open.
    second();

    customer.click(toBankApp);
    EXPECT_THAT(shop.outcomes(), ElementsAre(waiting));
    EXPECT_EQ(bank.orderOfLink(bankApp.openedLinks().last().toString().toStdString())->invoiceId,
              order.invoiceId);
    EXPECT_TRUE(wasRefused);
    EXPECT_EQ(strayAnswers, 0);

    // The setup holds from the next payment on.
    EXPECT_THAT(bank.requests(Host::testGateway), IsEmpty());
    payOver(shop.window());
    customer.find(giveUp);
    EXPECT_FALSE(bank.requests(Host::testGateway).empty());
}

TEST_F(Sheet, ClosingTheWindowOrDestroyingTheViewCancels)
{
    // The view is a child of the shop's window, which stays, so its destruction alone has to end
    // the payment.
    auto* view = new QWidget(shop.window());
    payOver(view);
    delete view;
    EXPECT_THAT(shop.outcomes(), ElementsAre(cancelled));

    payOver(shop.window());
    shop.window()->close();
    EXPECT_THAT(shop.outcomes(), ElementsAre(cancelled, cancelled));
}

TEST_F(Sheet, QuittingTheApplicationAnswersBeforeTheEventLoopEnds)
{
    payUntilSplash();
    // The exit is queued to run inside the loop, because exit() has no effect before exec() has
    // started.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(); });
    QApplication::exec();

    // The replies are read directly: the answer must already be there when exec() returns, without
    // any further turn of the event loop.
    ASSERT_EQ(shop.replies().size(), 1U);
    EXPECT_EQ(shop.replies().back().state, cancelled);
}

TEST_F(Sheet, TheHostWindowMayBeDestroyedAtAnyMoment)
{
    // With real animations on a hand-driven clock, the steps fall inside the slides and the switch too.
    Clock::instance().setAnimationScale(1);
    Clock::instance().freeze();
    constexpr auto step = 130ms;

    std::size_t payments = 0;
    for (const bool inOwnWindow : {false, true}) {
        // Moment n destroys the window after n steps of 130 ms, so the last one, 15, comes after
        // 1950 ms. With and without a view this makes 32 payments.
        for (int moment = 0; moment < 16; ++moment) {
            payOver(inOwnWindow ? nullptr : shop.window());
            for (int tick = 0; tick < moment; ++tick) {
                (void)waitUntil([] { return false; }, 10ms);
                Clock::instance().advance(step);
                // Giving up as soon as it is possible makes the later moments fall into the
                // closing of the sheet, or after it.
                if (customer.canClick(giveUp))
                    customer.click(giveUp);
            }
            delete shop.window();
            // Whatever animation is left runs out here without its window, before the answers are
            // counted.
            Clock::instance().advance(1s);
            shop.outcomes();
            drainEvents();
            // Each payment must have answered exactly once, whether the customer gave up first or
            // the window went first.
            ASSERT_EQ(shop.replies().size(), ++payments) << "moment " << moment;
        }
    }
}

} // namespace
} // namespace kivo::test
