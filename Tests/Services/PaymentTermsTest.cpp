#include "KivoSdk/Services/PaymentTerms/PaymentTerms.h"

#include "KivoSdk/Services/HelperConfigManager/HelperConfigManager.h"
#include "KivoSdk/Services/PayAmountValidationManager/PayAmountValidationManager.h"
#include "KivoSdk/Services/UserService/ToolCaption.h"
#include "Tests/Network/NetworkFixture.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace kivo::test {
namespace {

using sandbox::BankSetup;
using sandbox::Endpoint;
using sandbox::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

/// A signed-in customer and an order of 1 500 roubles, which the bank offers in four parts of 375.
class Offers : public NetworkFixture {
protected:
    Offers()
    {
        UserServiceAssembly().registerIn(locator);
        PartPayServiceAssembly().registerIn(locator);
        TavroBonusesManagerAssembly().registerIn(locator);
        PayAmountValidationManagerAssembly().registerIn(locator);
        PaymentTermsAssembly().registerIn(locator);

        auth->sessionId = text(bank.signedInSession(order));
        auth->authModel = AuthModel{.isBnplEnabled = true};
        auth->bnplMerchEnabled = true;
        auth->tavroBonusesEnabled = true;
        turnOn({u"bnpl"_s, u"tavroBonuses"_s});

        users = locator.resolve<UserService>();
        partPay = locator.resolve<PartPayService>();
        points = locator.resolve<TavroBonusesManager>();
        terms = locator.resolve<PaymentTerms>();
    }

    void turnOn(const QStringList& names)
    {
        std::vector<FeaturesToggle> features;
        for (const auto& name : names)
            features.push_back({.name = name, .value = true});
        toggles->setFeatures(features);
    }

    void loadCards(std::vector<sandbox::Card> cards)
    {
        bank.configure([&](BankSetup& setup) { setup.customer.cards = cards; });
        await(users->loadUserData());
    }

    const std::shared_ptr<AuthManager> auth = locator.resolve<AuthManager>();
    const std::shared_ptr<FeatureToggleService> toggles = locator.resolve<FeatureToggleService>();
    std::shared_ptr<UserService> users;
    std::shared_ptr<PartPayService> partPay;
    std::shared_ptr<TavroBonusesManager> points;
    std::shared_ptr<PaymentTerms> terms;
};

TEST_F(Offers, ALoadSelectsThePriorityCardAndARefreshKeepsThePick)
{
    loadCards({{1, "A", "0001"}, {2, "B", "0002", 0, true}, {3, "C", "0003", 0, true}});
    EXPECT_EQ(users->selectedCard()->paymentID, 2);
    EXPECT_TRUE(users->additionalCards());

    users->setSelectedCard(users->user()->paymentToolInfo.paymentTool.back());
    await(users->refreshUserData());
    bank.inject(Endpoint::listCards, Fault::badGateway());
    failureOf(users->loadUserData());
    EXPECT_EQ(users->selectedCard()->paymentID, 3);
    EXPECT_TRUE(users->user());

    loadCards({{1, "A", "0001"}});
    EXPECT_EQ(users->selectedCard()->paymentID, 1);
    EXPECT_FALSE(users->additionalCards());

    loadCards({});
    EXPECT_FALSE(users->selectedCard());
}

TEST_F(Offers, NothingIsAskedWithoutASession)
{
    auth->sessionId.reset();

    EXPECT_TRUE(failureOf(users->loadUserData()).is(ErrorCode::noData));
    EXPECT_TRUE(failureOf(partPay->getBnplPlan()).is(ErrorCode::noData));
    EXPECT_TRUE(failureOf(points->requestBonuses()).is(ErrorCode::noData));
    EXPECT_THROW(locator.resolve<PayAmountValidationManager>()->validateCards(), SDKError);
    EXPECT_THAT(bank.gatewaySteps(), IsEmpty());
}

TEST_F(Offers, TheBestCardDecidesWhetherTheOrderIsAffordable)
{
    using enum PayAmountValidationResult;
    const auto validation = locator.resolve<PayAmountValidationManager>();
    loadCards({{1, "A", "0001", 149'999}});
    EXPECT_EQ(validation->validateCards(), notEnough) << "There is no plan yet";

    await(partPay->getBnplPlan());
    const std::tuple<qint64, qint64, PayAmountValidationResult> cases[] = {
        {37'499, 0, notEnough},    {0, 37'500, onlyPartPay},  {149'999, 0, onlyPartPay},
        {37'500, 150'000, enough}, {150'000, 37'500, enough},
    };
    for (const auto& [first, second, expected] : cases) {
        loadCards({{1, "A", "0001", first}, {2, "B", "0002", second}});
        EXPECT_EQ(validation->validateCards(), expected) << first << ' ' << second;
    }
}

TEST_F(Offers, InstalmentsNeedEverybodysConsent)
{
    turnOn({});
    await(partPay->getBnplPlan());
    turnOn({u"bnpl"_s});
    auth->authModel->isBnplEnabled.reset();
    await(partPay->getBnplPlan());
    EXPECT_THAT(bank.gatewaySteps(), IsEmpty());
    EXPECT_FALSE(partPay->isBnplEnabled());

    auth->authModel->isBnplEnabled = true;
    await(partPay->createPaymentPlan());
    EXPECT_TRUE(partPay->isBnplEnabled());

    partPay->setEnabledLevel(EnabledLevel::paymentToken, false);
    EXPECT_FALSE(partPay->isBnplEnabled());
    partPay->setEnabledLevel(EnabledLevel::paymentToken, true);

    bank.inject(Endpoint::paymentPlanBnpl, Fault::badGateway());
    failureOf(partPay->getBnplPlan());
    EXPECT_FALSE(partPay->isBnplEnabled());
    EXPECT_EQ(partPay->firstInstalment(), 37'500);
}

TEST_F(Offers, PointsLowerTheAmountOnlyWhenTheyAreSent)
{
    struct Case {
        PayStrategy strategy;
        qint64 held;
        bool isSelected;
        bool isInInstalments;
        qint64 due;
        std::optional<bool> paymentInBonuses;
        std::optional<QString> sumBonuses;
    };
    const Case cases[] = {
        {PayStrategy::withBonuses, 350, true, false, 115'000, true, u"350"_s},
        {PayStrategy::withBonuses, 350, false, false, 150'000, false},
        {PayStrategy::withBonuses, 0, true, false, 150'000},
        {PayStrategy::withBonuses, 350, true, true, 37'500, false},
        {PayStrategy::pay, 350, true, false, 150'000},
        {PayStrategy::pay, 350, true, true, 37'500},
    };
    await(users->loadUserData());
    await(partPay->getBnplPlan());
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        bank.configure([&](BankSetup& setup) { setup.customer.points = row.held; });
        await(points->requestBonuses());
        locator.resolve<SDKManager>()->setPayStrategy(row.strategy);
        points->setSelected(row.isSelected);
        partPay->setBnplplanSelected(row.isInInstalments);

        EXPECT_EQ(terms->amountDue(), row.due);
        EXPECT_EQ(terms->bonusesParameters().paymentInBonuses, row.paymentInBonuses);
        EXPECT_EQ(terms->bonusesParameters().sumBonuses, row.sumBonuses);
    }
}

TEST_F(Offers, EarnedPointsFollowTheCardAndTheChoices)
{
    loadCards(
        {{1, "A", "0001", 0, false, "card-green", "45"}, {2, "B", "0002", 0, false, "card-green", "0"}});
    const auto cards = users->user()->paymentToolInfo.paymentTool;
    EXPECT_EQ(terms->earnedPoints(), u"45"_s);

    partPay->setBnplplanSelected(true);
    EXPECT_EQ(terms->earnedPoints(), std::nullopt);
    partPay->setBnplplanSelected(false);
    auth->tavroBonusesEnabled = false;
    EXPECT_EQ(terms->earnedPoints(), std::nullopt);

    locator.resolve<SDKManager>()->setPayStrategy(PayStrategy::withBonuses);
    await(points->requestBonuses());
    const auto offer = points->tavroBonusesModel()->precalculateBonusesInfo;
    ASSERT_NE(offer.bonusesIsDeducted, offer.bonusesWithoutDeduction);
    EXPECT_EQ(terms->earnedPoints(), offer.bonusesIsDeducted);
    points->setSelected(false);
    EXPECT_EQ(terms->earnedPoints(), offer.bonusesWithoutDeduction);

    users->setSelectedCard(cards.back());
    EXPECT_EQ(terms->earnedPoints(), std::nullopt);
}

TEST_F(Offers, ACaptionShowsWhatTheBankAllows)
{
    const PaymentTool tool{.productName = u"Классика"_s,
                           .cardNumber = u"1234"_s,
                           .countAdditionalCards = 3,
                           .amountData = {.amount = 150'000}};
    const auto lines = [&](PayStrategy strategy) {
        const auto caption = toolCaption(tool, strategy, *toggles);
        return QStringList{caption.title, caption.subtitle};
    };

    EXPECT_THAT(lines(PayStrategy::pay), ElementsAre(u"Классика"_s, u"•• 1234"_s));
    EXPECT_THAT(lines({PayStrategy::phoneNumber, KPaymentTool::paymentAccount}),
                ElementsAre(u"Платёжный счёт"_s, u"•• 1234"_s));
    turnOn({u"cardBalance"_s, u"compoundWallet"_s});
    EXPECT_THAT(lines(PayStrategy::pay), ElementsAre(u"1 500 ₽"_s, u"Классика •• 1234 c 3 счетами"_s));
}

TEST_F(Offers, AHelperNeedsBothTheMerchantAndTheBank)
{
    DefaultHelperConfigManager helpers(toggles);
    turnOn({u"sbp"_s, u"newDebitCard"_s});
    helpers.setConfig({.sbp = false});
    EXPECT_FALSE(helpers.isEnabled(HelperKind::sbp));
    EXPECT_FALSE(helpers.isEnabled(HelperKind::creditCard));
    EXPECT_TRUE(helpers.isEnabled(HelperKind::debitCard));
    EXPECT_TRUE(helpers.helpersNeeded());

    helpers.setConfig({.sbp = false, .creditCard = false, .debitCard = false});
    EXPECT_FALSE(helpers.helpersNeeded());
}

} // namespace
} // namespace kivo::test
