#include "KivoSdk/Services/PaymentService/PaymentService.h"

#include "KivoSdk/Services/SecureChallengeService/SecureChallengeService.h"
#include "Sandbox/Bank/DeviceReport.h"
#include "Tests/Network/NetworkFixture.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace kivo::test {
namespace {

using sandbox::BankSetup;
using sandbox::Endpoint;
using sandbox::Fault;
using sandbox::Verdict;
using testing::_;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::VariantWith;

constexpr PaymentChoice inFull{.paymentId = 101};
constexpr PaymentChoice inParts{.paymentId = 101, .isBnplEnabled = true};

class MinimalMetrics final : public PersonalMetricsService {
public:
    Task<QString> getIpAddress() override { co_return u"None"_s; }
    Task<QString> collectUserData() override { co_return text(sandbox::minimalDeviceReport()); }
    Task<QString> takeUserData(Task<QString> collecting) override { co_return co_await collecting; }
    Clock::Duration reportLifetime() const override { return Clock::Duration::max(); }
};

class Paying : public NetworkFixture {
protected:
    Paying()
    {
        locator.registerInstance<PersonalMetricsService>(std::make_shared<MinimalMetrics>());
        PaymentServiceAssembly().registerIn(locator);
        SecureChallengeServiceAssembly().registerIn(locator);
        payments = locator.resolve<PaymentService>();
        challenge = locator.resolve<SecureChallengeService>();
        signIn();
    }

    void signIn() { locator.resolve<AuthManager>()->sessionId = text(bank.signedInSession(order)); }
    PayResult sendOrder(PaymentChoice choice) { return await(payments->getPaymentOrder(choice, {})); }

    void retryOrders()
    {
        locator.resolve<FeatureToggleService>()->setFeatures({{.name = u"retryPayment"_s, .value = true}});
    }

    std::shared_ptr<PaymentService> payments;
    std::shared_ptr<SecureChallengeService> challenge;
};

TEST_F(Paying, TokenServesOnlyItsSessionCardAndKindOfPayment)
{
    bank.inject(Endpoint::paymentOrder, Fault::gatewayError(2).always());
    const auto tokensAfter = [this](PaymentChoice choice) {
        await(attempt(payments->getPaymentOrder(choice, {})));
        return bank.requests(Endpoint::paymentToken).size();
    };

    EXPECT_EQ(tokensAfter(inFull), 1);
    EXPECT_EQ(tokensAfter(inFull), 1);
    EXPECT_EQ(tokensAfter(inParts), 2);
    EXPECT_EQ(tokensAfter({.paymentId = 102, .isBnplEnabled = true}), 3);
    signIn();
    EXPECT_EQ(tokensAfter({.paymentId = 102, .isBnplEnabled = true}), 4);
}

TEST_F(Paying, OnlyTheInstalmentOrderCarriesTheOtherMerchantsKey)
{
    bank.configure(
        [](BankSetup& setup) { setup.behaviour.instalments = sandbox::Instalments::paymentRefused; });
    EXPECT_THAT(sendOrder(inParts), VariantWith<PayError>(PayError::partPayError));

    auto& build = *locator.resolve<BuildSettings>();
    build.networkState = NetworkState::Ift;
    build.settings.hosts[HostType::testGateway1] = build.settings.hosts[HostType::productionGateway];
    EXPECT_THAT(sendOrder(inParts), VariantWith<PayError>(PayError::partPayError));
    EXPECT_THAT(sendOrder(inFull), VariantWith<Paid>(_));

    std::vector<std::string> keys;
    for (const auto& request : bank.requests())
        keys.push_back(request.header("Authorization"));
    const auto own = bank.merchant().apiKey;
    EXPECT_THAT(
        keys, ElementsAre(own, sandbox::agreed::instalmentKey, sandbox::agreed::iftInstalmentKey, own, own));
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
}

TEST_F(Paying, AnInstalmentOrderWithoutItsKeyFailsBeforeAnyRequest)
{
    auto& build = *locator.resolve<BuildSettings>();
    build.settings.hosts[HostType::testGateway1] = build.settings.hosts[HostType::productionGateway];
    for (const auto& [state, key] : {std::pair(NetworkState::Prom, &Settings::instalmentApiKey),
                                     std::pair(NetworkState::Ift, &Settings::iftInstalmentApiKey)}) {
        build.networkState = state;
        const auto kept = std::exchange(build.settings.*key, QString());
        EXPECT_TRUE(failureOf(payments->getPaymentOrder(inParts, {})).is(ErrorCode::noData));
        build.settings.*key = kept;
    }
    EXPECT_THAT(bank.requests(), IsEmpty());

    // The merchant's own orders do not need the key.
    build.settings.instalmentApiKey.clear();
    build.networkState = NetworkState::Prom;
    EXPECT_THAT(sendOrder(inFull), VariantWith<Paid>(_));
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
}

TEST_F(Paying, RetriedOrderIsOneOperationAndChargesOnce)
{
    retryOrders();
    bank.inject(Endpoint::paymentOrder, Fault::drop(Fault::afterWork).times(3));

    EXPECT_THAT(sendOrder(inFull), VariantWith<Paid>(_));
    const auto attempts = bank.requests(Endpoint::paymentOrder);
    ASSERT_THAT(attempts, SizeIs(4));
    EXPECT_EQ(attempts.front().body, attempts.back().body);
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
}

TEST_F(Paying, LostAnswerIsNeverTakenForARefusalOfInstalments)
{
    bank.inject(Endpoint::paymentOrder, Fault::drop(Fault::afterWork));
    EXPECT_THAT(sendOrder(inParts), VariantWith<PayError>(PayError::unknownStatus));
    EXPECT_THAT(bank.requests(Endpoint::paymentOrder), SizeIs(1));

    // Nor is a refusal that follows one, whatever it says.
    retryOrders();
    for (const auto& refusal :
         {Fault::gatewayError(10),
          Fault::answer(423, R"({"errorCode":"423","fraudMonCheckResult":{"actionCode":"REVIEW"}})")}) {
        bank.inject(Endpoint::paymentOrder, Fault::drop(Fault::afterWork));
        bank.inject(Endpoint::paymentOrder, refusal);
        EXPECT_THAT(sendOrder(inParts), VariantWith<PayError>(PayError::unknownStatus));
    }
}

TEST_F(Paying, NoOrderFollowsATokenThatFailed)
{
    bank.inject(Endpoint::paymentToken, Fault::drop());
    EXPECT_TRUE(failureOf(payments->getPaymentOrder(inParts, {})).is(ErrorCode::noInternetConnection));

    bank.configure([](BankSetup& setup) { setup.behaviour.atPayment = Verdict::deny; });
    EXPECT_THAT(sendOrder(inParts), VariantWith<FraudMonCheckResult>(_));
    EXPECT_THAT(bank.requests(Endpoint::paymentOrder), IsEmpty());
}

TEST_F(Paying, FraudIsReportedOnceWithTheCardUnderReview)
{
    challenge->beginReview({.actionCode = u"REVIEW"_s, .confirmMethodFactor = u"HINT"_s}, inParts);
    bank.inject(Endpoint::paymentToken, Fault::badGateway());
    await(challenge->reportFraud());
    await(challenge->reportFraud());
    await(challenge->reportDecline());

    const auto reports = bank.requests(Endpoint::paymentToken);
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_THAT(reports[0].body, AllOf(HasSubstr("CONFIRMED_FRAUD"), HasSubstr(R"("paymentId": 101)"),
                                       HasSubstr(R"("isBnplEnabled": true)")));
}

TEST_F(Paying, OnlyADeclinedHintIsReportedAndItOutlivesThePayment)
{
    const auto scope = Scope::begin();
    for (const auto& factor : {u"SMSP"_s, u"HINT"_s}) {
        challenge->beginReview({.actionCode = u"REVIEW"_s, .confirmMethodFactor = factor}, inFull);
        await(challenge->reportDecline());
    }
    scope->leave();

    ASSERT_TRUE(waitUntil([this] { return !bank.requests(Endpoint::paymentToken).empty(); }));
    const auto reports = bank.requests(Endpoint::paymentToken);
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_THAT(reports[0].body, HasSubstr("UNKNOWN"));
}

} // namespace
} // namespace kivo::test
