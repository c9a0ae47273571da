#include "KivoSdk/Network/ErrorMapping.h"

#include "KivoSdk/Models/ConfigModel.h"
#include "KivoSdk/Network/ResponseDecoder.h"
#include "Tests/Support/Awaiting.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using namespace testing;

namespace kivo::test {

namespace {

TEST(GatewayError, BodiesThatReportNone)
{
    for (const char* body :
         {"", "<html>", R"([{"errorCode":"5"}])", "{}", R"({"errorCode":"0","httpStatus":500})",
          R"({"errorCode":""})", R"({"errorCode":"5a"})", R"({"errorCode":" 5"})", R"({"errorCode":"5\n"})",
          R"({"errorCode":"-"})", R"({"errorCode":"9223372036854775808"})", R"({"errorCode":123})",
          R"({"httpStatus":"500"})"})
        EXPECT_FALSE(parseGatewayError(body, 500)) << body;
}

TEST(GatewayError, CodeTextsAndVerdict)
{
    const auto system = publicDescription(ErrorCode::system);
    const struct {
        const char* body;
        qint64 code;
        QString description;
        QString publicDescription;
        Delivery delivery;
    } cases[] = {
        {R"({"errorCode":"-400","message":"m"})", -400, u"m"_s, system, Delivery::refused},
        {R"({"errorCode":"777","description":1,"errorMessage":"e","message":"m"})", 777, u"e"_s, u"None"_s,
         Delivery::refused},
        {R"({"errorCode":"+8","httpStatus":500})",
         8,
         {},
         publicDescription(ErrorCode::configError),
         Delivery::refused},
        {R"({"errorCode":"-423"})", -423, {}, system, Delivery::unanswered},
        {R"({"httpStatus":403})", 403, {}, u"None"_s, Delivery::refused},
        {R"({"httpStatus":408})", 408, {}, u"None"_s, Delivery::unanswered},
        {R"({"httpStatus":200})", 200, {}, u"None"_s, Delivery::unanswered},
        {R"({"errorCode":123,"httpStatus":500})", 500, {}, u"None"_s, Delivery::unanswered},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.body);
        const auto error = parseGatewayError(expected.body, 200).value();
        EXPECT_EQ(error.code, expected.code);
        EXPECT_EQ(error.description, expected.description);
        EXPECT_EQ(error.publicDescription, expected.publicDescription);
        EXPECT_EQ(error.delivery, expected.delivery);
        EXPECT_EQ(error.httpCode, 200);
        EXPECT_EQ(error.data, expected.body);
    }
}

TEST(DecodingError, NamesTheMissingOrTheOutermostKey)
{
    const std::pair<const char*, Matcher<std::string>> cases[] = {
        {R"({"deprecated":[]})", Eq("   error: Key 'active' not found")},
        {R"({"deprecated":[1]})",
         AllOf(StartsWith("   mismatch: "), EndsWith("\n   codingPath: deprecated"))},
        {R"({"deprecated":null})", StartsWith("   error: Type 'Array' mismatch: ")},
        {"secret", AllOf(StartsWith("   error: DataCorrupted\n   context: "), Not(HasSubstr("secret")))},
    };
    for (const auto& [data, description] : cases) {
        try {
            ResponseDecoder::decode<VersionInfo>(QByteArray(data));
            ADD_FAILURE() << data;
        } catch (const SDKError& error) {
            EXPECT_TRUE(error.is(ErrorCode::failDecode));
            EXPECT_THAT(error.description.toStdString(), description);
        }
    }
}

} // namespace

} // namespace kivo::test
