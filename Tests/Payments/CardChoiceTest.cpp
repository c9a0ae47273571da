/*
 * Checks how the customer changes the card that pays: which cards can be picked, how the list is
 * sorted and reloaded, and who must confirm their identity before it opens. The first fixture
 * signs in through the bank's app, after which the list opens freely. The second starts at a later
 * order with a saved sign-in, where a finger or the bank's app has to open the list, and a third
 * runs that start through several refusals. Amounts are in hundredths of a rouble, so 150'000 is
 * shown as 1 500 ₽.
 */
#include "KivoSdk/Composition/KWPayService.h"
#include "KivoSdk/Services/PartPayService/PartPayService.h"
#include "Sandbox/Biometrics/FingerprintService.h"
#include "Tests/Payments/PaymentTest.h"

using namespace Qt::StringLiterals;

namespace kivo::test {
namespace {

using sandbox::BankSetup;
using enum sandbox::FingerprintService::Finger;

// These texts must match the cards the bank starts with. Tests also reach those by index: cards[1]
// is the travel card and cards[2] the one without enough money.
const auto classicCard = u"Норв Классика •• 4821"_s;
const auto travelCard = u"Норв Путешествия •• 7305"_s;
const auto poorCard = u"Норв Копилка •• 1196"_s;
const auto handOver = u"Перейти в приложение"_s;

class CardChoice : public PaymentTest {
protected:
    void signIn()
    {
        shop.pay(order);
        bankApp.approve();
    }

    // Clicks the card shown on the payment screen. The back button proves that the list is open
    // before a test goes on.
    void openList(const QString& shownCard = classicCard)
    {
        customer.click(shownCard);
        customer.find(u"Назад"_s);
    }

    void setCards(std::vector<sandbox::Card> cards)
    {
        bank.configure([&](BankSetup& setup) { setup.customer.cards = cards; });
    }

    /// Pays, and gives the last digits of the card that was charged.
    std::string pay()
    {
        customer.click(u"Оплатить"_s);
        customer.click(u"Закрыть"_s);
        EXPECT_EQ(shop.outcomes().back(), KivoState::success);
        EXPECT_EQ(bank.charges(order).size(), 1);
        // A failed expectation above does not stop the test, so the empty case is handled before
        // back() is called.
        return bank.charges().empty() ? "" : bank.charges().back().cardNumber;
    }
};

TEST_F(CardChoice, TheFirstPickPaysAndACardWithoutTheMoneyCannotBePicked)
{
    signIn();
    customer.find(classicCard);
    takeScreenshots(u"card-block"_s);
    openList();
    EXPECT_TRUE(customer.sees(u"На этих картах не хватает денег"_s));
    takeScreenshots(u"cards-list"_s);

    // This click must do nothing. If it picked the card, the list would close and the double click
    // below would miss.
    customer.click(poorCard);
    // The second click falls while the list is closing and must not disturb the first pick.
    customer.doubleClick(travelCard);
    customer.waitUntilGone(u"Назад"_s);
    customer.waitFor(u"+45"_s);

    EXPECT_EQ(pay(), "7305");
}

TEST_F(CardChoice, GoingBackOrAFailedReloadKeepsTheCard)
{
    signIn();
    openList();
    customer.click(u"Назад"_s);

    // Injected only after the first visit to the list, so that it hits the reload of the second.
    bank.inject(Endpoint::listCards, Fault::badGateway());
    customer.waitUntilGone(u"Назад"_s);
    customer.click(classicCard);
    // The cards are asked for at the sign-in and at each opening of the list, which makes this the
    // third request.
    customer.waitUntil("the reload", [&] { return bank.requests(Endpoint::listCards).size() == 3; });

    EXPECT_EQ(pay(), "4821");
}

TEST_F(CardChoice, ACardWithoutPointsTakesTheBannerAway)
{
    bank.configure([](BankSetup& setup) { setup.customer.cards[1].earnedPoints.reset(); });
    bank.setToggle("useCachedCardsList", true);
    signIn();
    customer.waitFor(u"+15"_s);
    openList();
    customer.click(travelCard);
    customer.find(u"Оплатить"_s);

    EXPECT_FALSE(customer.sees(u"+15"_s));
    // With the cached list switched on, the request made at sign-in is the only one; opening the
    // list adds none.
    EXPECT_EQ(bank.requests(Endpoint::listCards).size(), 1);
}

TEST_F(CardChoice, ALongListIsSortedAndScrolls)
{
    std::vector<sandbox::Card> cards;
    // Balances run from 500 ₽ to 7 000 ₽ in steps of 500 ₽. Card 3 has exactly the 1 500 ₽ needed
    // and card 2 falls short. Only card 4, with 2 000 ₽, has the last field set, and it is the one
    // shown at first.
    for (int id = 1; id <= 14; ++id)
        cards.push_back({id, "Карта", std::to_string(1000 + id), id * 50'000, id == 4});
    cards[3].name = "Премиальная дебетовая карта для путешествий и покупок за границей";
    cards[3].linkedAccounts = 2;
    setCards(cards);
    signIn();
    customer.find(u"2 000 ₽"_s);
    takeScreenshots(u"card-block-long"_s);
    openList(u"2 000 ₽"_s);
    takeScreenshots(u"cards-list-long"_s);

    const auto top = [&](const QString& name) { return customer.find(name)->y(); };
    // The card in use stands at the top, a richer card comes before a poorer one, and those
    // without enough money follow below.
    EXPECT_LT(top(u"2 000 ₽"_s), top(u"Карта •• 1014"_s));
    EXPECT_LT(top(u"Карта •• 1014"_s), top(u"Карта •• 1003"_s));
    EXPECT_LT(top(u"Карта •• 1003"_s), top(u"Карта •• 1002"_s));

    customer.click(u"Карта •• 1003"_s);
    EXPECT_EQ(pay(), "1003") << "A balance of exactly the amount is enough";
}

TEST_F(CardChoice, ThePaymentEndsWhenTheReloadFindsNoCardWithTheMoney)
{
    signIn();
    customer.find(classicCard);
    // Changed after the sign-in, so only the reload sees it. The first card is now a single kopeck
    // short of 150'000.
    setCards({{101, "Норв Классика", "4821", 149'999}, {102, "Норв Путешествия", "7305", 0}});
    customer.click(classicCard);
    customer.find(handOver);
    customer.click(u"Отменить оплату"_s);

    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::error));
    EXPECT_THAT(bank.charges(), IsEmpty());
}

TEST_F(CardChoice, WithPointsACardNeedOnlyCoverTheRest)
{
    // The points cover 35'000 of the 150'000, so a card holding exactly the other 115'000 can be
    // picked.
    bank.configure([](BankSetup& setup) { setup.customer.cards[2].balance = 115'000; });
    shop.method = KivoMethod::withBonuses();
    signIn();
    customer.find(classicCard);
    EXPECT_TRUE(customer.sees(u"1 150 ₽"_s));
    takeScreenshots(u"purchase-points"_s);
    openList();
    customer.click(poorCard);

    EXPECT_EQ(pay(), "1196");
    EXPECT_THAT(bank.charges(order), ElementsAre(115'000));
}

TEST_F(CardChoice, WithInstalmentsACardNeedOnlyCoverTheFirst)
{
    // A quarter of 150'000, the first instalment. A card with just this much no longer counts as
    // short of money.
    bank.configure([](BankSetup& setup) { setup.customer.cards[2].balance = 37'500; });
    shop.method = KivoMethod::withPartPay();
    signIn();
    openList();
    takeScreenshots(u"cards-list-instalments"_s);

    EXPECT_TRUE(customer.sees(u"375 ₽"_s));
    EXPECT_FALSE(customer.sees(u"На этих картах не хватает денег"_s));
}

TEST_F(CardChoice, TheAmountTurnsIntoAScheduleAndBack)
{
    signIn();
    customer.waitFor(u"+15"_s);
    // The SDK runs in the test's own process, so the plan can be switched directly on the service
    // that the screen uses.
    const auto partPay = KWPayService::instance()->locator().resolve<PartPayService>();

    partPay->setBnplplanSelected(true);
    customer.find(u"из 1 500 ₽ спишем сегодня"_s);
    EXPECT_FALSE(customer.sees(u"+15"_s));
    takeScreenshots(u"purchase-instalments"_s);
    // Dragging to the left brings up the next instalment, which is recognised by its date in the
    // schedule.
    customer.drag(u"Сумма к оплате"_s, {-60, 0});
    customer.waitUntil("the second instalment", [&] {
        return customer.canClick(u"из 1 500 ₽ спишем "_s + partPay->schedule().at(1).date);
    });
    takeScreenshots(u"purchase-second-instalment"_s);

    partPay->setBnplplanSelected(false);
    customer.find(u"1 500 ₽"_s);
    EXPECT_TRUE(customer.sees(u"+15"_s));
}

/// The customer has paid before, and is on the payment screen of the next order without having been asked.
class SavedSignInCardChoice : public CardChoice {
protected:
    // Pays one order in full to leave a saved sign-in, then opens the next without the bank's app.
    // The log is cleared last, so a test sees only the requests made from the card screen on.
    void returnToShop()
    {
        signIn();
        pay();
        order = bank.registerOrder();
        shop.pay(order);
        customer.find(classicCard);
        bank.clearRequests();
    }

    sandbox::FingerprintService reader;
};

TEST_F(SavedSignInCardChoice, TheOwnersFingerOpensTheList)
{
    returnToShop();
    customer.click(classicCard);
    customer.waitUntil("the reader to scan", [&] { return reader.isScanning(); });
    // Nothing may be asked of the gateway until the finger has been accepted.
    EXPECT_THAT(bank.gatewaySteps(), IsEmpty());

    reader.touch(owner);
    customer.click(travelCard);

    EXPECT_EQ(pay(), "7305");
    // The one link is from the first sign-in; the finger took the place of a second.
    EXPECT_EQ(bankApp.openedLinks().size(), 1);
}

TEST_F(SavedSignInCardChoice, AStrangersFingerLeadsToTheBanksApp)
{
    returnToShop();
    // Three wrong touches in a row use up the reader's chances, and the bank's app takes over.
    reader.fingers = {stranger, stranger, stranger};
    customer.click(classicCard);
    bankApp.approve();
    customer.click(u"Назад"_s);
    EXPECT_THAT(bank.gatewaySteps(), ElementsAre(Endpoint::sdkAuth, Endpoint::listCards));

    // The app's word holds for the rest of the payment.
    customer.waitUntilGone(u"Назад"_s);
    openList();
    customer.click(travelCard);
    EXPECT_EQ(pay(), "7305");
}

TEST_F(SavedSignInCardChoice, ALateAnswerOfTheBanksAppDoesNotCutIntoThePayment)
{
    // Without a reader, a click on the card goes straight to the bank's app.
    reader.hasReader = false;
    returnToShop();
    customer.click(classicCard);
    customer.waitUntil("the bank's app", [&] { return bankApp.isOpen(); });
    // Holds the payment open, so that the app's approval arrives in the middle of it. The approval
    // must then cause neither a sign-in nor a reload of the cards, and the payment stays the only
    // step.
    bank.inject(Endpoint::payOnline, Fault::hang());
    customer.click(u"Оплатить"_s);
    waitForHeldRequest();

    bankApp.approve();
    bank.release();
    customer.click(u"Закрыть"_s);

    EXPECT_EQ(shop.outcomes().back(), KivoState::success);
    EXPECT_THAT(bank.gatewaySteps(), ElementsAre(Endpoint::payOnline));
}

TEST_F(SavedSignInCardChoice, BackingOutOfThePhoneScreenConfirmsNobody)
{
    reader.hasReader = false;
    returnToShop();
    customer.click(classicCard);
    bankApp.decline();
    customer.find(u"Номер телефона"_s);
    customer.click(u"Назад"_s);

    // The second click has to open the bank's app again: leaving the phone screen must not count
    // as a confirmation.
    customer.click(classicCard);
    customer.waitUntil("the bank's app", [&] { return bankApp.isOpen(); });
    EXPECT_THAT(bank.gatewaySteps(), IsEmpty());

    bankApp.approve();
    customer.click(travelCard);
    EXPECT_EQ(pay(), "7305");
}

enum class Refusal { byCustomer, byFraudMonitoring, byGateway };

class RefusedCardChoice : public SavedSignInCardChoice, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedCardChoice, NeverShowsTheList)
{
    // With this on, declining in the app would lead to the phone screen, not to the refusal tested
    // here.
    bank.setToggle("phoneAuth", false);
    reader.hasReader = false;
    returnToShop();
    // Set only after returnToShop, whose own sign-in has to succeed.
    if (GetParam() == Refusal::byFraudMonitoring)
        bank.configure([](BankSetup& setup) { setup.behaviour.atSignIn = sandbox::Verdict::deny; });
    if (GetParam() == Refusal::byGateway)
        bank.inject(Endpoint::sdkAuth, Fault::badGateway());

    customer.click(classicCard);
    GetParam() == Refusal::byCustomer ? bankApp.decline() : bankApp.approve();
    customer.click(handOver);

    EXPECT_EQ(shop.outcomes().back(), KivoState::waiting);
    EXPECT_THAT(bank.requests(Endpoint::listCards), IsEmpty());
    // A customer who declines in the app never gets as far as sdkAuth. In the other two cases the
    // app approves and the refusal is the answer to that single request.
    EXPECT_EQ(bank.requests(Endpoint::sdkAuth).size(), GetParam() == Refusal::byCustomer ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(, RefusedCardChoice,
                         testing::Values(Refusal::byCustomer, Refusal::byFraudMonitoring,
                                         Refusal::byGateway));

} // namespace
} // namespace kivo::test
