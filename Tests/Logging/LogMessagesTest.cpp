#include "KivoSdk/Logging/LogMessages.h"

#include "Tests/Support/Awaiting.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

using namespace Qt::StringLiterals;

namespace kivo::test {

namespace {

std::string logged(const std::function<void()>& write)
{
    Log::setEnabled(true);
    testing::internal::CaptureStdout();
    write();
    Log::setEnabled(false);
    return testing::internal::GetCapturedStdout();
}

TEST(Masking, HidesTheSecretsOfAnAddressAndNothingElse)
{
    const std::pair<QString, QString> cases[] = {
        {u"shop://kivo?status=success&code=abc&state=%D0%AF1"_s,
         u"shop://kivo?status=success&code=###&state=##"_s},
        {u"https://id/?code_challenge=x&token=ab&login_hint=+79"_s,
         u"https://id/?code_challenge=x&token=##&login_hint=###"_s},
        {u"https://id/page#sessionId=ab&tab=1"_s, u"https://id/page#sessionId=##&tab=1"_s},
        {u"https://id/?%63ode=ab"_s, u"https://id/?%63ode=##"_s},
        {u"https://id/?next=a%3Fcode%3Db&page=a%3Fb"_s, u"https://id/?next=########&page=a%3Fb"_s},
        {u"::no address::?code=ab"_s, u"::no address::?code=##"_s},
    };
    for (const auto& [address, shown] : cases)
        EXPECT_EQ(Log::maskedUrl(address), shown);
}

TEST(Masking, ShowsOnlyBodiesThatAreFlatTexts)
{
    EXPECT_EQ(Log::maskedBody(R"({"clientId": "abc", "authCode": null, "amount": "100", "logo": null})"),
              u"{\n  \"amount\": \"100\",\n  \"clientId\": \"###\",\n  \"logo\": null\n}"_s);
    for (const char* body : {R"({"a": 1})", R"({"a": {"authCode": "b"}})", "code=abc", ""})
        EXPECT_EQ(Log::maskedBody(body), std::nullopt) << body;
}

TEST(LogMessages, NoLineHoldsASecret)
{
    const QUrl url(
        u"https://me:SECRET@bank/path?code=SECRET&state=SECRET&sessionId=SECRET&shown=yes#token=SECRET"_s);
    const auto address = url.toString(QUrl::RemoveUserInfo);
    const HttpHeaders headers{{u"authorization"_s, u"SECRET"_s},
                              {u"Cookie"_s, u"a=SECRET"_s},
                              {u"SET-COOKIE"_s, u"a=SECRET"_s},
                              {u"Location"_s, address}};
    const QByteArray body = R"({"clientId": "SECRET", "authCode": "SECRET", "paymentToken": "SECRET",
        "otpHash": "SECRET", "sessionId": "SECRET", "state": "SECRET", "deviceInfo": "SECRET",
        "subject_token": "SECRET", "access_token": "SECRET", "deeplink": "auth?state=SECRET"})";

    // A page's address is written without any value of its query.
    const std::function<void()> pageLines[] = {
        [&] { Log::logWebViewRedirect(url, HTTPMethod::post, headers, body); },
        [&] { Log::logWebViewFailure(url, u"failed"_s); },
        [&] { Log::logWebViewResponse(url, 302, headers); },
    };
    for (const auto& line : pageLines)
        EXPECT_THAT(logged(line), AllOf(HasSubstr("path: https://me@bank/path?code&state&sessionId&shown\n"),
                                        Not(HasSubstr("SECRET"))));

    const std::function<void()> lines[] = {
        [&] {
            Log::logRequest({url, HTTPMethod::post, headers, body});
        },
        [&] {
            Log::logResponse(url, HTTPMethod::post, HttpResponse{url, 200, headers, body});
        },
        [&] {
            Log::logResponse(url, HTTPMethod::post, HttpResponse{url, 500, headers, body});
        },
        [&] { Log::logBankAppRequest(url); },
        [&] { Log::logBankAppError(u"refused"_s, url); },
        [&] { Log::logImageDownloadStart(address); },
        [&] { Log::logImageDownloadError(ImageDownloadFailure::noData, address, {}); },
    };
    for (const auto& line : lines)
        EXPECT_THAT(logged(line), AllOf(HasSubstr("shown=yes"), Not(HasSubstr("SECRET"))));
}

TEST(Masking, NamesAPageWithoutTheValuesOfItsQuery)
{
    const std::pair<QString, QString> cases[] = {
        {u"https://acs.invalid/pay?PaReq=eJzL&MD=77&TermUrl=https%3A%2F%2Fshop%3Fa%3Db#top"_s,
         u"https://acs.invalid/pay?PaReq&MD&TermUrl"_s},
        {u"testshop://kivo?code=1&state&=x"_s, u"testshop://kivo?code&state&"_s},
        {u"https://me:secret@id.invalid/page#login_hint=79"_s, u"https://me@id.invalid/page"_s},
    };
    for (const auto& [address, shown] : cases)
        EXPECT_EQ(Log::pageUrl(QUrl(address)), shown);
}

TEST(LogMessages, AResponseIsASuccessOnlyWithin2xx)
{
    const QUrl path(u"https://bank/v1/sessionId"_s);
    const auto answered = [&](int status) {
        return logged([&] { Log::logResponse(path, HTTPMethod::get, HttpResponse{path, status, {}, {}}); });
    };
    const TransportError timeOut(TransportError::Code::timedOut, u"Too slow"_s);

    EXPECT_EQ(answered(204), "🌐✅ Request successed with code 204\n   path: https://bank/v1/sessionId\n"
                             "   headers: {}\n   httpMethod: get\n   response: None\n");
    EXPECT_THAT(answered(304), HasSubstr("failed with code 304\n  path: "));
    EXPECT_EQ(logged([&] { Log::logResponse(path, HTTPMethod::post, timeOut); }),
              "🌐❌Request failed with code -1001 - Too slow\n  path: https://bank/v1/sessionId\n"
              "  headers: None\n  httpMethod: post\n  response: None\n");
}

TEST(LogFile, KeepsEveryRecordForItsOwnerOnly)
{
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u"/KWPayLogs"_s);
    Log::startSession(QDateTime(QDate(2024, 5, 7), QTime(14, 3, 22)));
    const auto path = folder.filePath(u"SDKv3.2.0(145) 7.05 14:03:22.txt"_s);
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const auto rightsOfOthers = [&](const QString& path) { return QFile::permissions(path) & others; };

    ASSERT_FALSE(folder.exists());
    logged([] { Log::log(DebugLogLevel::network, u"first"_s); });
    EXPECT_EQ(rightsOfOthers(folder.path()), QFileDevice::Permissions()) << "made by the log";

    // The folder may have been made by an earlier version, and the file by a careless program.
    const auto readable = QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) | readable));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::permissions(path) | readable));
    logged([] { Log::log(DebugLogLevel::bank, u"second"_s); });

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_THAT(file.readAll().toStdString(),
                testing::MatchesRegex("\\|Network [-0-9]+ [:0-9]+ \\+0000 \nfirst\n\\|Auth .+ \nsecond\n"));
    EXPECT_EQ(rightsOfOthers(folder.path()), QFileDevice::Permissions());
    EXPECT_EQ(rightsOfOthers(path), QFileDevice::Permissions());
}

TEST(LogMessages, ABankAppLinkIsListedByItsLastValues)
{
    EXPECT_EQ(logged([] { Log::logBankAppRequest(QUrl(u"vemo://auth"_s)); }), "");
    EXPECT_THAT(logged([] { Log::logBankAppRequest(QUrl(u"vemo://auth?a=1&a=x/y&bare"_s)); }),
                HasSubstr("parameters:\n{\n  \"a\": \"x/y\"\n}\n   url: vemo://auth?"));
}

} // namespace

} // namespace kivo::test
