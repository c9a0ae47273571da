/*
 * Shows alerts over an open payment and checks their text, the state reported to analytics, the
 * answer their button gives and the outcome the shop receives. The fixture keeps the payment on
 * its first screen by holding the session request, so alerts are pushed onto a sheet that does not
 * move on by itself. Each show returns a task that ends with the button's result, or with
 * Cancelled when the alert is taken away without one. The last test drives a presenter directly,
 * without a payment, on a frozen clock.
 */
#include "KivoSdk/Composition/KWPayService.h"
#include "KivoSdk/Presentation/Alert/AlertPresenter.h"
#include "KivoSdk/Presentation/Alert/AlertService.h"
#include "KivoSdk/Presentation/RootVC.h"
#include "Tests/Analytics/AnalyticsFixture.h"
#include "Tests/Payments/PaymentTest.h"

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

namespace kivo::test {
namespace {

/// An open payment that stays on its splash, over which the tests show alerts.
class Alerts : public PaymentTest {
protected:
    void openPayment()
    {
        // The fault has to be in place before pay, or the session request could be answered and
        // the payment would leave its splash.
        bank.inject(Endpoint::sessionId, Fault::hang());
        shop.pay(order);
        waitForHeldRequest();
    }

    static LocatorService& locator() { return KWPayService::instance()->locator(); }
    static ContentNC* sheet() { return RootVC::of(*locator().resolve<SDKManager>())->topSheet(); }
    static Task<AlertResult> show(AlertType::Any type)
    {
        return locator().resolve<AlertService>()->show(nullptr, type);
    }
};

TEST_F(Alerts, EachKindSaysItsTextReportsItsStateAndAnswersForItsButton)
{
    using namespace AlertType;
    const struct {
        // A kind with an empty state, such as noBanksApp, is expected to send no LCStatus event at
        // all.
        Any type;
        QString text;
        QString button;
        AlertResult result;
        std::string state;
    } kinds[] = {
        {PaySuccess{"1 500 ₽", "Лавка «Тёплый свет»", "120.00"}, "+120", "Закрыть", AlertResult::cancel,
         "Success"},
        {ConnectSuccess{"•• 4821"}, "Подключили NorvPay •• 4821", "Закрыть", AlertResult::cancel, "Success"},
        {payWithBindingSuccess, "Оплачено связанной картой", "Закрыть", AlertResult::cancel,
         "BindingSuccess"},
        {noInternet, "Нет интернета", "Попробовать ещё раз", AlertResult::approve, "NoInternet"},
        {tavroError, "Списание бонусов временно недоступно", "Закрыть", AlertResult::cancel, "Tavro"},
        {partPayError, "Сервис оплаты частями недоступен", "Оплатить полностью", AlertResult::approve,
         "PartPayError"},
        {bindingError, "Не удалось оплатить", "Оплатить другой картой", AlertResult::approve, "binding"},
        {bindingTryingError, "Исчерпано количество попыток", "Закрыть", AlertResult::cancel, "binding"},
        {cardBlocked, "Карта заблокирована", "Оплатить другой картой", AlertResult::approve, "binding"},
        {BindingFraudMonError{"Банк <b>отклонил</b> платёж"}, "<b>отклонил</b>", "Закрыть",
         AlertResult::cancel, "bindingFraudMonError"},
        {noBanksApp, "Оплатить со NorvPay не получается", "Закрыть", AlertResult::cancel, ""},
        {BindingSessionFailed{"Этот заказ уже оплачен. Оформите новый заказ", AlertState::failure},
         "уже оплачен", "Закрыть", AlertResult::cancel, "bindingSessionFailed"},
    };

    const auto events = AnalyticsFixture::registerProvider("events");
    openPayment();
    // Screenshots take long enough for the held request to time out, which would end the payment under them.
    Clock::instance().freeze();
    // The clock now stands still, so an animation that needed time to pass could not finish.
    Clock::instance().setAnimationScale(0);
    for (int index = 0; const auto& kind : kinds) {
        SCOPED_TRACE(kind.text.toStdString());
        // Events of the previous kind would otherwise be counted for this one.
        events->calls.clear();
        const auto screensBefore = sheet()->viewControllers().size();
        auto answer = show(kind.type);
        customer.waitFor(kind.text);

        for (const int width : {1000, 340}) {
            shop.window()->resize(width, 700);
            // Both widths share the number of the kind, padded to two digits: the eighth kind at
            // the narrow width gives alert-340-07.
            takeScreenshots(QString("alert-%1-%2").arg(width).arg(index, 2, 10, QChar('0')));
        }
        ++index;

        // The second click must neither answer again nor report the state twice.
        customer.doubleClick(kind.button);
        EXPECT_EQ(await(std::move(answer)), kind.result);
        // An approving button takes away just the alert and leaves the screens beneath. For a
        // cancelling one the count is not checked, since it may close the payment.
        if (kind.result == AlertResult::approve)
            EXPECT_EQ(sheet()->viewControllers().size(), screensBefore);
        EXPECT_THAT(events->calls, Contains(AllOf(StartsWith("LCStatus"), HasSubstr(" State=" + kind.state)))
                                       .Times(kind.state.empty() ? 0 : 1));
    }

    // The last one's button closes the payment.
    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::cancelled));
}

TEST_F(Alerts, WaitingIsRecordedBeforeItsSheetSoThatASwipeReportsTheSame)
{
    openPayment();
    auto answer = show(AlertType::waiting);
    customer.find("Отменить");
    takeScreenshots("alert-waiting");
    customer.press(Qt::Key_Escape);

    // Escape stands in for the swipe. No button was pressed, so the task is cancelled, yet the
    // shop hears the same outcome as after a click on the button in the next test.
    EXPECT_THROW(await(std::move(answer)), Cancelled);
    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::waiting));
}

TEST_F(Alerts, AMerchantWithItsOwnResultScreenIsSparedOnlyTheSuccess)
{
    shop.options.resultViewNeeded = false;
    openPayment();

    // Answered without a screen, and with approve, whereas the button of the same alert gives
    // cancel when it is shown. The one screen left is the splash.
    EXPECT_EQ(await(show(AlertType::payWithBindingSuccess)), AlertResult::approve);
    EXPECT_EQ(sheet()->viewControllers().size(), 1U);

    auto waiting = show(AlertType::waiting);
    customer.click("Отменить");
    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::waiting));
}

TEST_F(Alerts, PushesAndPopsThatOverlapTakeEffectInOrderAndEveryPopCompletes)
{
    // Short but not zero: without any duration the pushes and pops below would not overlap.
    Clock::instance().setAnimationScale(0.1);
    openPayment();
    auto* first = sheet()->topScreen();
    auto lower = show(AlertType::cardBlocked);
    auto upper = show(AlertType::noInternet);
    customer.find("Попробовать ещё раз");
    EXPECT_FALSE(customer.sees("Карта заблокирована"));

    int completions = 0;
    // Index 0 is the splash, 1 the blocked card and 2 the missing internet on top.
    auto* screen = sheet()->viewControllers().at(1);
    // A pop goes down to the screen it names, which stays. This one removes the upper alert, the
    // next finds nothing above its screen but still has to complete, and the third removes the
    // lower alert.
    sheet()->pop(screen, [&] { ++completions; });
    // The alert on its way out must not take a click that would answer it after all.
    EXPECT_FALSE(customer.canClick("Попробовать ещё раз"));
    sheet()->pop(screen, [&] { ++completions; });
    sheet()->pop(first, [&] { ++completions; });

    EXPECT_THROW(await(std::move(upper)), Cancelled);
    EXPECT_THROW(await(std::move(lower)), Cancelled);
    EXPECT_EQ(completions, 3);
    EXPECT_THAT(sheet()->viewControllers(), ElementsAre(first));
}

TEST_F(Alerts, InALowWindowTheSheetScrollsToItsButtons)
{
    openPayment();
    // Too low for the whole alert, so the button can be reached only if the sheet scrolls.
    shop.window()->setFixedSize(400, 300);
    auto answer = show(AlertType::noInternet);
    customer.click("Закрыть");

    EXPECT_EQ(await(std::move(answer)), AlertResult::cancel);
    EXPECT_LT(sheet()->view()->height(), 300);
}

TEST(AlertWithoutButtons, AnswersCancelByItselfOnceItsTimeIsUp)
{
    using namespace std::chrono_literals;
    // Only the clock's own steps may count, however long a busy machine takes between them.
    Clock::instance().freeze();
    Answer<AlertResult> answer;
    // The closure has a name so that it outlives the call: a coroutine reaches its captures
    // through the closure and holds no copy of them.
    const auto waitForAnswer = [&]() -> Task<AlertResult> {
        Wait<AlertResult> wait;
        answer = wait.answer();
        co_return co_await wait;
    };
    // Has to run before the presenter is made, since it fills the answer that the presenter is
    // given.
    auto result = waitForAnswer();
    const auto presenter = std::make_shared<AlertPresenter>(
        AlertViewModel{.state = AlertState::success, .title = "Готово"}, QString(), answer, nullptr);
    presenter->viewDidLoad(nullptr);
    drainEvents();

    // Pins the time to the millisecond: at 4249 ms the alert is still open, and one more makes
    // 4250 ms, when it answers.
    Clock::instance().advance(4249ms);
    drainEvents();
    EXPECT_FALSE(result.isReady());

    Clock::instance().advance(1ms);
    drainEvents();
    ASSERT_TRUE(result.isReady());
    EXPECT_EQ(await(std::move(result)), AlertResult::cancel);
}

} // namespace
} // namespace kivo::test
