#include "KivoSdk/Models/BankApp.h"
#include "KivoSdk/Models/BindingSession.h"
#include "KivoSdk/Models/FraudMonCheckError.h"
#include "KivoSdk/Models/GraphBnpl.h"
#include "KivoSdk/Models/SDKError.h"
#include "Platform/Async/Scope.h"
#include "Tests/Support/Awaiting.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace kivo::test {

namespace {

TEST(AnyCodable, KeepsTheKindOfEachValue)
{
    const auto values =
        json::decode<AnyCodable::Array>(R"([null, true, 1, 9223372036854775808, "1", [], {}])");
    for (std::size_t kind = 0; kind < values.size(); ++kind)
        EXPECT_EQ(values[kind].value.index(), kind);
    EXPECT_EQ(values.size(), std::variant_size_v<decltype(AnyCodable::value)>);
}

TEST(BindingSession, FailsWholeForARuleThatItDoesNotKnow)
{
    try {
        json::decode<BindingSession>(R"({"sessionId": "a", "cardRegion": "LOCAL",
            "fraudMonCheckResult": {"actionCode": "REVIEW", "ruleName": "norvpay_otp"}})");
        FAIL() << "It decoded";
    } catch (const json::DecodingError& error) {
        EXPECT_EQ(error.debugDescription, u"Unknown rule: norvpay_otp"_s);
        EXPECT_EQ(error.codingPath.join(u'.'), u"fraudMonCheckResult.ruleName"_s);
    }
}

TEST(FraudMonCheckError, YieldsTheVerdictUnderEitherSpellingAndPrefersTheCyrillic)
{
    const std::pair<std::optional<QByteArray>, QString> cases[] = {
        {R"({"fraudMonCheckResult": {"actionCode": "DENY"}})", u"DENY"_s},
        {R"({"fraudMonCheckResult": {"actionCode": "DENY"}, "fraudMon\u0421heckResult": {"actionCode": "REVIEW"}})",
         u"REVIEW"_s},
        {R"({"errorCode": 5, "fraudMonCheckResult": {"actionCode": "DENY"}})", u"none"_s},
        {R"({"errorCode": "5"})", u"none"_s},
        {"<html>", u"none"_s},
        {std::nullopt, u"none"_s},
    };
    for (const auto& [body, action] : cases) {
        SDKError error;
        error.data = body;
        const auto verdict = decodeFraudMonCheckError(error);
        EXPECT_EQ(verdict ? verdict->actionCode : u"none"_s, action) << body.value_or("").constData();
    }
}

TEST(GraphBnpl, SumsTheFirstProductOrElseThePlainList)
{
    struct Case {
        const char* schedule;
        qint64 total;
        QString currency;
    };
    const Case cases[] = {
        {"{}", 0, u"643"_s},
        {R"({"singleProductSixPart": [], "payments": [{"date": "", "amount": 100, "clientCommission": 7},
            {"date": "", "amount": 50, "currencyCode": "840"}]})",
         150, u"643"_s},
        {R"({"payments": [{"date": "", "amount": 1}], "singleProductSixPart": [
            {"payments": [{"date": "", "amount": 20, "currencyCode": "840"}]},
            {"payments": [{"date": "", "amount": 300}]}]})",
         20, u"840"_s},
        {R"({"payments": [{"date": "", "amount": 1}], "singleProductSixPart": [{"payments": []}]})", 0,
         u"643"_s},
        {R"({"payments": [{"date": "", "amount": 9223372036854775807}, {"date": "", "amount": 1}]})",
         std::numeric_limits<qint64>::max(), u"643"_s},
    };
    for (const auto& [schedule, total, currency] : cases) {
        const auto graph = json::decode<GraphBnpl>(schedule);
        EXPECT_EQ(graph.totalAmount(), total) << schedule;
        EXPECT_EQ(graph.currencyCode(), currency) << schedule;
    }
}

TEST(BankApp, HasASchemeOnlyWhenItsLinkHas)
{
    BankApp app;
    app.authLink = u"vemo://norvpay/auth?x="_s;
    EXPECT_EQ(app.scheme(), u"vemo://"_s);
    app.authLink = u"vemo"_s;
    EXPECT_EQ(app.scheme(), std::nullopt);
}

Task<> failWith(std::function<void()> fail)
{
    fail();
    co_return;
}

TEST(SDKError, AnAttemptKeepsEveryErrorButCancelled)
{
    SDKError refusal(ErrorCode::incorrectCode);
    refusal.description = u"Неверный код"_s;
    const auto refused = await(attempt(failWith([&] { throw refusal; })));
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().is(ErrorCode::incorrectCode));
    EXPECT_EQ(refused.error().description, refusal.description);

    // A flow would otherwise stop with its loader on the screen and the merchant unanswered.
    const auto foreign = await(attempt(failWith([] { throw std::bad_alloc(); })));
    ASSERT_FALSE(foreign);
    EXPECT_TRUE(foreign.error().is(ErrorCode::unowned));

    EXPECT_THROW(await(attempt(failWith([] { throw Cancelled(); }))), Cancelled);
}

} // namespace

} // namespace kivo::test
