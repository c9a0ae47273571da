/*
 * Takes the customer through payments that none of their cards can cover in full, and checks what
 * the sheet offers instead: paying in parts, a top-up, a credit card or a new debit card. A test
 * shapes the sandbox bank and the shop's options first, because signIn starts the payment, and
 * then acts through the customer's clicks. Results are read from the shop's outcomes, the bank's
 * charges and requests, and the links that the bank's app opened.
 */
#include "KivoSdk/DesignSystem/PaymentFeatureCell.h"
#include "Sandbox/Biometrics/FingerprintService.h"
#include "Tests/Payments/PaymentTest.h"

using namespace Qt::StringLiterals;

namespace kivo::test {
namespace {

using sandbox::BankSetup;

// The tests click by these names and compare them with the tiles' accessible names, so they have
// to match the sheet's wording exactly.
constexpr auto instalmentsTile = "Оплата частями";
constexpr auto topUpTile = "Пополнить карту";
constexpr auto creditTile = "Кредитная карта";
// The button that pays the first instalment, whereas the tile named above only leads to it.
constexpr auto payInParts = "Оплатить частями";

/// The order is 1 500 ₽, and its first instalment 375 ₽.
class HelperOffers : public PaymentTest {
protected:
    /// The customer keeps as many cards as there are balances. The first is selected.
    void setBalances(const std::vector<std::int64_t>& balances)
    {
        // Resizing keeps the names and numbers of the cards that remain, by which a test can still
        // pick one. An empty list leaves the customer without cards.
        bank.configure([&](BankSetup& setup) {
            setup.customer.cards.resize(balances.size());
            for (std::size_t index = 0; index < balances.size(); ++index)
                setup.customer.cards[index].balance = balances[index];
        });
    }

    void signIn()
    {
        // The approval answers the sign-in that this payment asks for, so the two calls cannot
        // change places.
        shop.pay(order);
        bankApp.approve();
    }

    // Expects the sheet to show the payment in parts already. The shop must have had no outcome
    // before, since exactly one is accepted.
    void payFirstInstalment()
    {
        customer.click(payInParts);
        customer.click("Закрыть");
        EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::success));
        // Amounts are in kopecks: a quarter of 150'000 is 37'500.
        EXPECT_THAT(bank.charges(order), ElementsAre(37'500));
    }
};

struct OffersRow {
    const char* name;
    // In kopecks, on the only card that the customer has.
    std::int64_t balance;
    KWHelperConfig config;
    // Compared as a whole list, so a missing tile, an extra one or another order fails the row.
    QStringList tiles;
    QString hint;
    bool offersInstalments = true;
    bool hasLongTexts = false;
    /// A switch of the bank's that holds back an offer the merchant allows.
    std::optional<std::string> offAtBank;
};

// A balance of 90'000 is short of the order's 150'000 but covers the first instalment of 37'500,
// so paying in parts can be offered. A balance of 100 covers neither.
std::vector<OffersRow> offersRows()
{
    // The hint for two or more tiles; a tile that stands alone has a hint of its own.
    const QString all = "можем предложить вам другие способы";
    // In the last row the merchant still allows the credit card, and it is the bank's switch that
    // takes that tile away.
    return {
        {"Three", 90'000, {}, {instalmentsTile, topUpTile, creditTile}, all},
        {"ThreeLong", 90'000, {}, {instalmentsTile, topUpTile, creditTile}, all, true, true},
        {"TooLittleForInstalments", 100, {}, {topUpTile, creditTile}, all},
        {"TwoLong", 90'000, {.sbp = false}, {instalmentsTile, creditTile}, all, true, true},
        {"TopUpOnly", 90'000, {.creditCard = false}, {topUpTile}, "Пополните карты через СБП", false},
        {"CreditOnlyLong", 90'000, {.sbp = false}, {creditTile}, "вы можете выпустить кредитку", false, true},
        {"InstalmentsOnly",
         90'000,
         {.sbp = false},
         {instalmentsTile},
         "можно оплатить частями",
         true,
         false,
         "newCreditCard"},
    };
}

class OfferedHelpers : public HelperOffers, public testing::WithParamInterface<OffersRow> {};

TEST_P(OfferedHelpers, FollowTheMerchantAndTheBalance)
{
    const auto& row = GetParam();
    setBalances({row.balance});
    shop.options.helperConfig = row.config;
    shop.options.bnplPlan = row.offersInstalments;
    if (row.offAtBank)
        bank.setToggle(*row.offAtBank, false);
    // A text that needs several lines puts the height check below to work.
    if (row.hasLongTexts) {
        bank.configure([](BankSetup& setup) {
            setup.customer.banners[1].text = "Сто двадцать дней без процентов на любые покупки и переводы, "
                                             "бесплатное обслуживание навсегда и доставка в день обращения";
        });
    }
    signIn();
    // The hint is awaited first because findChildren looks just once and could otherwise read a
    // sheet that is still loading.
    customer.waitFor(row.hint);
    const auto* window = customer.find("Отменить")->window();
    takeScreenshots(u"helper-"_s + row.name);

    QStringList tiles;
    for (const auto* tile : window->findChildren<PaymentFeatureCell*>()) {
        tiles.append(tile->accessibleName());
        // heightForWidth gives the height that the texts need at the tile's present width.
        EXPECT_GE(tile->height(), tile->heightForWidth(tile->width())) << "its texts are cut off";
    }
    EXPECT_EQ(tiles, row.tiles);
}

// The row's name ends the test's name, as in "FollowTheMerchantAndTheBalance/Three", so names must
// be unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Features, OfferedHelpers, testing::ValuesIn(offersRows()),
                         [](const auto& row) { return row.param.name; });

TEST_F(HelperOffers, WithoutTopUpAndCreditThePaymentEndsForLackOfMoney)
{
    setBalances({100});
    shop.options.helperConfig = {.sbp = false, .creditCard = false};
    signIn();
    // The customer leaves by a button here, yet the shop is told of an error and not of a
    // cancellation, as there was nothing to offer.
    customer.click("Отменить оплату");

    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::error));
}

TEST_F(HelperOffers, CardsAreMeasuredAgainstTheFirstInstalment)
{
    // The selected card holds 1 ₽. The second holds 400 ₽, which is too little for the order but
    // enough for the first instalment of 375 ₽.
    setBalances({100, 40'000});
    signIn();
    customer.click(instalmentsTile);
    customer.click("Норв Путешествия •• 7305");

    payFirstInstalment();
    EXPECT_EQ(bank.charges().front().cardNumber, "7305");
}

TEST_F(HelperOffers, FailedReloadLeavesTheScreenAsItWas)
{
    setBalances({90'000});
    signIn();
    customer.find(instalmentsTile);
    // Injected only once the tiles are there, so that the fault meets the reload and not the first
    // loading of the cards.
    bank.inject(Endpoint::listCards, Fault::gatewayError(1));
    customer.click(instalmentsTile);
    // The first request belongs to the sign-in, the second to the click.
    customer.waitUntil("the reload", [this] { return bank.requests(Endpoint::listCards).size() == 2; });

    customer.find(instalmentsTile);
    EXPECT_FALSE(customer.sees("спишем сегодня"));
    // The fault was good for one request, so the same tile now works.
    customer.click(instalmentsTile);
    payFirstInstalment();
}

TEST_F(HelperOffers, SavedSignInWithOneCardIsConfirmedAndAFraudRefusalStopsIt)
{
    sandbox::FingerprintService reader;
    reader.hasReader = false;
    setBalances({90'000});
    saveSignIn();
    shop.pay(order);
    // The saved sign-in brings the customer this far without an approval in the bank's app.
    customer.find(instalmentsTile);

    // Signed in by a saved sign-in alone, the customer has chosen no bank app yet.
    bank.configure([](BankSetup& setup) { setup.behaviour.atSignIn = sandbox::Verdict::deny; });
    customer.click(instalmentsTile);
    customer.click("Норвбанк Онлайн");
    bankApp.approve();
    // The second request is the confirmation, which meets the verdict set above.
    customer.waitUntil("the refusal", [this] { return bank.requests(Endpoint::sdkAuth).size() == 2; });
    customer.find(instalmentsTile);
    EXPECT_FALSE(customer.sees(payInParts));

    bank.configure([](BankSetup& setup) { setup.behaviour.atSignIn = sandbox::Verdict::allow; });
    // No bank app is picked this time, because the choice made before the refusal still holds.
    customer.click(instalmentsTile);
    bankApp.approve();
    payFirstInstalment();
}

TEST_F(HelperOffers, TileOpensItsPageOfTheBankAppOnceAndEndsThePayment)
{
    setBalances({100});
    signIn();
    customer.doubleClick(creditTile);

    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::cancelled));
    // The first link opened the app for the sign-in. Exactly one may follow it, so the second tap
    // of the double click must open nothing.
    EXPECT_THAT(bankApp.openedLinks().mid(1), ElementsAre(QUrl("norvbank://open/cards/credit")));
}

TEST_F(HelperOffers, RefusedLinkIsTriedOnceMoreInTheAppThatTheCustomerPicks)
{
    setBalances({});
    signIn();
    customer.find("Выпустить карту");
    takeScreenshots("no-cards");
    // Exchanged after the sign-in, so that the app which served it can no longer take the link.
    bankApp.uninstall("norvbank");
    bankApp.install("norvlite");

    customer.click("Выпустить карту");
    customer.click("Норвбанк Лайт");
    bankApp.approve();

    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::cancelled));
    EXPECT_EQ(bankApp.openedLinks().last(), QUrl("norvlite://open/cards/debit"));
}

TEST_F(HelperOffers, LongCardOfferKeepsItsTextsAndButtons)
{
    // Static, so that the lambda below can read them without a capture.
    static constexpr auto header = "Оформите дебетовую карту Норвбанка с кешбэком до десяти процентов";
    static constexpr auto text =
        "Выпустим за минуту, и ею сразу можно будет оплатить заказ. Обслуживание "
        "бесплатно, снятие наличных без комиссии в любом банкомате страны, а доставка "
        "пластиковой карты в день обращения";
    setBalances({});
    bank.configure([](BankSetup& setup) {
        setup.customer.banners[2].header = header;
        setup.customer.banners[2].text = text;
    });
    signIn();
    customer.find("Выпустить карту");
    takeScreenshots("no-cards-long");

    for (const auto* name : {header, text}) {
        const auto* label = customer.find(name);
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name << " is cut off";
    }
    const auto* window = customer.find("Закрыть")->window();
    for (const auto* name : {"Выпустить карту", "Закрыть"}) {
        const auto* button = customer.find(name);
        // Puts the button's place in the window's coordinates; contains then demands that the
        // whole button lies inside, not just a corner.
        const auto place = QRect(button->mapTo(window, QPoint()), button->size());
        EXPECT_TRUE(window->rect().contains(place)) << name << " lies outside the sheet";
    }
    customer.click("Закрыть");
    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::cancelled));
}

TEST_F(HelperOffers, CustomerWithoutCardsOrABannerCanStillLeave)
{
    setBalances({});
    // The offer of a new card comes from a banner, so without banners its button goes too and
    // closing is the way out.
    bank.configure([](BankSetup& setup) { setup.customer.banners = {}; });
    signIn();
    customer.find("Закрыть");
    takeScreenshots("no-cards-no-banner");
    EXPECT_FALSE(customer.sees("Выпустить карту"));
    customer.click("Закрыть");

    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::cancelled));
}

} // namespace
} // namespace kivo::test
