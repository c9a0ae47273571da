/*
 * Pays one order with instalments or points switched on, off, refused or out of reach, and checks
 * that the sheet, the result screen and the bank agree on the amount. The rows of a table drive
 * most of this: each changes the sandbox before signIn starts the payment, then names the clicks
 * to make and the amount to expect. Other tests follow the schedule and its agreement, the choice
 * of card, the hints and long texts. The last one calls the feature models directly, without a
 * payment. Amounts in code are in kopecks, those on screen in roubles.
 */
#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/DesignSystem/PaymentFeatureCell.h"
#include "KivoSdk/Modules/PaymentFeatureModule/PaymentFeatureModels.h"
#include "KivoSdk/Resources/Amounts.h"
#include "Tests/Payments/PaymentTest.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;

namespace kivo::test {
namespace {

using sandbox::BankSetup;
using sandbox::Instalments;
using sandbox::World;

constexpr auto instalmentsTile = "Оплата частями";
constexpr auto pointsTile = "Бонусы Тавро";
constexpr auto agreementBox = "Принимаю условия оплаты частями";
// Shown for a card that covers the first instalment but not the whole order.
constexpr auto shortButInParts = "Не хватает денег, но можно оплатить частями";
constexpr auto classicCard = "Норв Классика •• 4821";
// Tests that need a card short of money lower the balance of cards[2], which is this one.
constexpr auto piggyBankCard = "Норв Копилка •• 1196";

class InstalmentsAndPoints : public PaymentTest {
protected:
    void signIn(KivoMethod method = KivoMethod::default_())
    {
        // The method has to be in place before pay, which starts the payment with it.
        shop.method = std::move(method);
        shop.pay(order);
        bankApp.approve();
    }

    // Serves the tiles and the agreement box alike. The name must belong to a button, as the
    // result of the cast is used directly.
    bool isOn(const QString& tile)
    {
        return qobject_cast<QAbstractButton*>(customer.find(tile))->isChecked();
    }

    /// The texts in large type, which is kept for the amount due.
    static QStringList largeAmounts(const QWidget* window)
    {
        QStringList amounts;
        for (const auto* label : window->findChildren<Label*>()) {
            // The visible region is empty for a hidden label, so amounts on a page of the same
            // window that is not showing are left out.
            if (label->labelStyle().font.size >= 30 && !label->visibleRegion().isEmpty())
                amounts.append(label->text());
        }
        return amounts;
    }
};

struct AmountRow {
    const char* name;
    KivoMethod method;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get all
    // they change through World.
    void (*prepare)(World&);
    // Clicked by name in this order once the customer has signed in.
    QStringList clicks;
    /// The one tile that is offered, if any.
    QString tile;
    // What is due after the clicks. The test also takes it as the sign of the tile's state: an
    // amount other than the order's means that the tile is on.
    std::int64_t amount;
};

// Without a commission the first of four parts is 150'000 / 4 = 37'500. Points take 35'000 off the
// order, which leaves 115'000.
std::vector<AmountRow> amountRows()
{
    const auto card = KivoMethod::default_();
    // With this method the points are on from the start, so a row without clicks expects the lower
    // amount, and one click on the tile switches them off.
    const auto points = KivoMethod::withBonuses();
    const auto asItIs = [](World&) {};
    const QStringList accept{instalmentsTile, "Подтвердить"};
    // Appended to accept, this opens the schedule a second time and turns the instalments down,
    // which brings back the full price.
    const QStringList decline{instalmentsTile, "Отменить"};
    // A feature that is switched off, refused or unreachable leaves no tile and the full price,
    // and the payment still has to succeed, even where the request for points fails every time.
    return {
        {"InstalmentsIgnored", card, asItIs, {}, instalmentsTile, 150'000},
        {"InstalmentsAccepted", card, asItIs, accept, instalmentsTile, 37'500},
        {"InstalmentsDeclinedLater", card, asItIs, accept + decline, instalmentsTile, 150'000},
        {"InstalmentsWithCommission", KivoMethod::withBankInvoiceId(),
         [](World& world) {
             // Six parts with a commission of 15'003, all of it in the first: 150'000 / 6 + 15'003
             // = 40'003.
             world.bank.configure([](BankSetup& setup) { setup.customer.instalmentPlan = {6, 15'003}; });
         },
         accept, instalmentsTile, 40'003},
        {"InstalmentsOffAtMerchant",
         card,
         [](World& world) { world.shop.options.bnplPlan = false; },
         {},
         {},
         150'000},
        {"InstalmentsOffAtBank",
         card,
         [](World& world) { world.bank.setToggle("bnpl", false); },
         {},
         {},
         150'000},
        {"PlanRefused",
         card,
         [](World& world) {
             // Here the plan itself is refused, so no tile appears. With paymentRefused, used
             // further down, the tile is there and only the payment fails.
             world.bank.configure(
                 [](BankSetup& setup) { setup.behaviour.instalments = Instalments::planRefused; });
         },
         {},
         {},
         150'000},
        {"PointsOn", points, asItIs, {}, pointsTile, 115'000},
        {"PointsOff", points, asItIs, {pointsTile}, pointsTile, 150'000},
        {"PointsOnAgain", points, asItIs, {pointsTile, pointsTile}, pointsTile, 115'000},
        {"PointsOffAtBank",
         points,
         [](World& world) { world.bank.setToggle("tavroBonuses", false); },
         {},
         {},
         150'000},
        {"PointsNotAskedFor",
         points,
         [](World& world) { world.bank.setToggle("payWithBonuses", false); },
         {},
         {},
         150'000},
        {"PointsUnreachable",
         points,
         [](World& world) { world.bank.inject(Endpoint::orderTavroBonuses, Fault::badGateway().always()); },
         {},
         {},
         150'000},
        {"NoPoints",
         points,
         [](World& world) { world.bank.configure([](BankSetup& setup) { setup.customer.points = 0; }); },
         {},
         {},
         150'000},
    };
}

class AmountDue : public InstalmentsAndPoints, public testing::WithParamInterface<AmountRow> {};

TEST_P(AmountDue, IsShownChargedAndReportedAlike)
{
    const auto& row = GetParam();
    const auto price = formattedPrice(row.amount);
    // The fixture is itself the World that the row changes. This must come before the sign-in,
    // since the payment loads its offers from then on.
    row.prepare(*this);
    signIn(row.method);
    for (const auto& name : row.clicks)
        customer.click(name);

    customer.find("Отменить");
    const auto* window = customer.find("Оплатить")->window();
    takeScreenshots(u"amount-"_s + row.name);
    // Exactly one large amount may be visible, so a stale price left beside the new one fails too.
    EXPECT_THAT(largeAmounts(window), ElementsAre(price));
    // Both tiles are looked for in each row, so one that should be absent is noticed. An empty
    // tile in the row equals neither name.
    for (const auto* tile : {instalmentsTile, pointsTile})
        EXPECT_EQ(customer.sees(tile), row.tile == tile) << tile;
    if (!row.tile.isEmpty())
        EXPECT_EQ(isOn(row.tile), row.amount != order.amount);

    customer.click("Оплатить");
    customer.find("Закрыть");
    // The result screen has to repeat the price that the sheet showed.
    customer.find(price);
    customer.click("Закрыть");

    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::success));
    EXPECT_THAT(bank.charges(order), ElementsAre(row.amount));
}

INSTANTIATE_TEST_SUITE_P(Features, AmountDue, testing::ValuesIn(amountRows()),
                         [](const auto& row) { return row.param.name; });

TEST_F(InstalmentsAndPoints, RefusedInstalmentsArePaidInFullOnce)
{
    bank.configure([](BankSetup& setup) { setup.behaviour.instalments = Instalments::paymentRefused; });
    signIn();
    customer.click(instalmentsTile);
    customer.click("Подтвердить");
    customer.click("Оплатить");
    // The second tap must not pay again, which the count of requests below would reveal.
    customer.doubleClick("Оплатить полностью");

    customer.find("Закрыть");
    customer.find("1 500 ₽");
    customer.click("Закрыть");
    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::success));
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
    // One request for the refused instalment and one for the full amount. Only the latter left a
    // charge.
    EXPECT_EQ(bank.requests(Endpoint::payOnline).size(), 2U);
}

TEST_F(InstalmentsAndPoints, ScheduleShowsTheCommissionAndNeedsTheAgreement)
{
    bank.configure([](BankSetup& setup) { setup.customer.instalmentPlan = {6, 15'003}; });
    // This method leads straight to the schedule, without a tile to click first.
    signIn(KivoMethod::withPartPay());
    customer.find("Оплатить частями");
    takeScreenshots("part-pay");
    // Each part is 1 500 / 6 = 250 ₽. The first adds the commission, 250 + 150,03 = 400,03 ₽, and
    // the total is 1 500 + 150,03 = 1 650,03 ₽.
    for (const auto* text : {"Комиссия 150,03 ₽", "Сегодня", "400,03 ₽", "250 ₽", "1 650,03 ₽"})
        EXPECT_TRUE(customer.sees(text)) << text;

    EXPECT_TRUE(isOn(agreementBox));
    EXPECT_TRUE(customer.canClick("Оплатить частями"));
    customer.click(agreementBox);
    takeScreenshots("part-pay-unticked");
    EXPECT_FALSE(customer.canClick("Оплатить частями"));

    // Ticking the box again has to free the button, or the next click could not pay.
    customer.click(agreementBox);
    customer.click("Оплатить частями");
    customer.click("Закрыть");
    EXPECT_THAT(bank.charges(order), ElementsAre(40'003));
}

TEST_F(InstalmentsAndPoints, FirstInstalmentNamesTheCommissionThatItHolds)
{
    bank.configure([](BankSetup& setup) { setup.customer.instalmentPlan = {6, 15'003}; });
    signIn(KivoMethod::withBankInvoiceId());
    customer.click(instalmentsTile);
    customer.click("Подтвердить");

    customer.waitFor("из 1 500 ₽ (с комиссией 150,03 ₽)");
    takeScreenshots("instalments-commission");
    EXPECT_TRUE(customer.sees("400,03 ₽"));
    EXPECT_TRUE(customer.sees("из 1 500 ₽ спишем")) << "the later parts name their dates";
    // This wording belongs to a plan without a commission; here the line about the commission
    // stands in its place.
    EXPECT_FALSE(customer.sees("спишем сегодня"));
}

TEST_F(InstalmentsAndPoints, UntickedAgreementBarsConfirmingAndIsRemembered)
{
    signIn();
    customer.click(instalmentsTile);
    customer.find("Подтвердить");
    takeScreenshots("confirmation");
    customer.click(agreementBox);
    EXPECT_FALSE(customer.canClick("Подтвердить"));
    // The schedule is left without confirming, and the box must keep its state even so.
    customer.click("Отменить");

    customer.click(instalmentsTile);
    EXPECT_FALSE(isOn(agreementBox));
    EXPECT_FALSE(customer.canClick("Подтвердить"));
}

TEST_F(InstalmentsAndPoints, AgreementLinkOpensItsExactAddress)
{
    signIn(KivoMethod::withPartPay());
    customer.click("условия оплаты частями");
    customer.waitUntil("the agreement", [this] { return !bank.requests(Endpoint::agreement).empty(); });

    const std::map<std::string, std::string> query{{"plan", "parts"}, {"lang", "ru"}};
    // The maps are compared whole, so an extra parameter fails as well as a missing or altered
    // one.
    EXPECT_EQ(bank.requests(Endpoint::agreement).front().parameters, query);
    // Going back must return to the schedule with the payment still open.
    customer.click("Назад");
    customer.find("Оплатить частями");
}

TEST_F(InstalmentsAndPoints, FirstAnswerToTheScheduleWins)
{
    signIn();
    customer.doubleClick(instalmentsTile);
    // Both buttons are looked up before either answers, because the first answer moves the sheet
    // on and the other could no longer be found.
    auto* accept = qobject_cast<QAbstractButton*>(customer.find("Подтвердить"));
    auto* decline = qobject_cast<QAbstractButton*>(customer.find("Отменить"));

    // The sheet locks itself while it switches, so the second tap is made past that lock.
    Q_EMIT accept->clicked();
    Q_EMIT decline->clicked();

    // Had the later answer won, the tile would be off and the charge below 150'000.
    EXPECT_TRUE(isOn(instalmentsTile));
    customer.click("Оплатить");
    customer.click("Закрыть");
    EXPECT_THAT(bank.charges(order), ElementsAre(37'500));
}

TEST_F(InstalmentsAndPoints, SwitchingPointsOffMovesToACardThatCoversTheOrder)
{
    // Enough for the 115'000 that is due with points, but not for the 150'000 without them.
    bank.configure([](BankSetup& setup) { setup.customer.cards[2].balance = 120'000; });
    signIn(KivoMethod::withBonuses());
    customer.click(classicCard);
    customer.click(piggyBankCard);
    // The amount due rises above the selected card's balance, so the sheet has to choose the other
    // card by itself.
    customer.click(pointsTile);

    customer.find(classicCard);
    customer.click("Оплатить");
    customer.click("Закрыть");
    // Takes in all of the bank's charges, not just this order's, and matches the fields of the one
    // charge in the order of their declaration.
    EXPECT_THAT(bank.charges(), ElementsAre(testing::FieldsAre(order.invoiceId, 150'000,
                                                               sandbox::Charge::Way::card, "4821")));
}

TEST_F(InstalmentsAndPoints, HintsComeLastFirstAndReturnWithAnotherCard)
{
    static constexpr auto bindingNote =
        "Карта сохранится в магазине для следующих покупок, а её данные останутся в банке";
    bank.configure([](BankSetup& setup) {
        setup.merchant.bindingNote = bindingNote;
        // Covers the first instalment of 37'500 but not the order, which is what calls up the
        // second hint.
        setup.customer.cards[2].balance = 50'000;
    });
    signIn();
    customer.click(instalmentsTile);
    customer.click("Подтвердить");
    customer.click("Закрыть подсказку");
    // The note is closed by its button first, so that its later return can only come from the
    // change of card.
    customer.waitUntilGone(bindingNote);

    customer.click(classicCard);
    customer.click(piggyBankCard);
    customer.find(shortButInParts);
    // One hint shows at a time, and the newer one hides the note.
    EXPECT_FALSE(customer.sees(bindingNote));

    // Dragging the hint aside dismisses it, and the note closed earlier comes up from beneath it.
    customer.drag(shortButInParts, {220, 0});
    customer.find(bindingNote);
    takeScreenshots("hint");
    EXPECT_FALSE(customer.sees(shortButInParts));
}

TEST_F(InstalmentsAndPoints, LongTextsStayWhole)
{
    static constexpr auto longTitle =
        "Оплата частями без переплат и комиссий, прямо сейчас и без визита в банк";
    static constexpr auto longNote =
        "Карта сохранится в магазине для следующих покупок, а её данные останутся "
        "в банке под защитой и никому не будут переданы ни при каких условиях";
    bank.configure([](BankSetup& setup) {
        setup.merchant.bindingNote = longNote;
        // The tile takes its name from this title, so the test finds and clicks it by longTitle
        // instead of the usual name.
        setup.customer.instalmentPlan.title = longTitle;
        setup.customer.instalmentPlan.agreementLead =
            "Я прочитал и понимаю, что первый платёж спишем сегодня, а остальные по графику, и принимаю";
        setup.customer.instalmentPlan.scheduleTitle =
            "График платежей по заказу на четыре части раз в две недели";
        setup.customer.cards[0].name = "Норв Классика Премиальная Дебетовая Карта С Кешбэком";
    });
    signIn();
    customer.find(longNote);
    takeScreenshots("long-payment");
    const auto tiles = customer.find(longTitle)->window()->findChildren<PaymentFeatureCell*>();
    // Stops the test here if there is no tile, since the next line reads the first one.
    ASSERT_THAT(tiles, testing::SizeIs(1));
    EXPECT_GE(tiles[0]->height(), tiles[0]->heightForWidth(tiles[0]->width())) << "its texts are cut off";

    customer.click(longTitle);
    customer.find("Подтвердить");
    takeScreenshots("long-confirmation");
    customer.click("Подтвердить");
    // The screenshot has to wait for this text, which shows that the instalments have been taken
    // up.
    customer.waitFor("спишем сегодня");
    takeScreenshots("long-instalments");
    customer.click("Оплатить");
    customer.click("Закрыть");
    EXPECT_THAT(bank.charges(order), ElementsAre(37'500));
}

TEST(PaymentFeatureModels, FallBackOnTheSpareLogosAndWordThePoints)
{
    using enum SwitchPosition;
    // All three logos differ, so a model that preferred buttonLogo to the one for its position
    // would show "old".
    const ButtonBnpl button{
        .activeButtonLogo = u"on"_s, .buttonLogo = u"old"_s, .buttonLogoInactive = u"off"_s};
    EXPECT_EQ(bnplFeatureModel(button, on).iconViewURL, u"on"_s);
    EXPECT_EQ(bnplFeatureModel(button, off).iconViewURL, u"off"_s);

    const LoyaltyAppInfo offer{.maxPointsAmount = u"10.5"_s, .pointsPaymentAmount = u"23"_s};
    // The point of "10.5" becomes a decimal comma, and the word for points takes the form that its
    // number needs.
    EXPECT_EQ(tavroFeatureModel(offer, OrderKind::purchase, on).subTitle, u"Списать 10,5 бонусов"_s);
    // A connection that is switched off tells the balance, from pointsPaymentAmount. Switched on,
    // it names no number.
    EXPECT_EQ(tavroFeatureModel(offer, OrderKind::connection, off).subTitle, u"У вас 23 бонуса"_s);
    EXPECT_EQ(tavroFeatureModel(offer, OrderKind::connection, on).subTitle, u"Сначала списывать бонусы"_s);
}

} // namespace
} // namespace kivo::test
