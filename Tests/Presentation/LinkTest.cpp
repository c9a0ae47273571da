#include "KivoSdk/Logging/Log.h"
#include "KivoSdk/Presentation/UrlOpenable.h"
#include "Platform/Links/Links.h"
#include "Tests/Support/Awaiting.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace kivo::test {
namespace {

TEST(OpenUrl, LogsAWebPageWithoutItsValues)
{
    const links::SchemeHandler browser(u"https"_s, [](const QUrl&) { return true; });
    const auto logged = [](const QString& link) {
        Log::setEnabled(true);
        testing::internal::CaptureStdout();
        openUrl(QUrl(link));
        Log::setEnabled(false);
        return testing::internal::GetCapturedStdout();
    };
    EXPECT_EQ(logged(u"https://acs.invalid/pay?PaReq=eJzL&MD=77#top"_s),
              "🛠 Open url: https://acs.invalid/pay?PaReq&MD\n");
    EXPECT_EQ(logged(u"norvbank://auth?state=s1&from=shop"_s),
              "🛠 Open url: norvbank://auth?state=##&from=shop\n");
}

TEST(JoinedLink, TheServersTextCannotChangeTheSchemeOrTheHost)
{
    const struct {
        QString configured;
        QString serverText;
        bool isAllowed;
    } cases[] = {
        {"bank://auth/", "login?a=1&b=https://x", true},
        {"bank://", "any/host", true},
        {"https://bank.example/app/", "@evil.example", true},
        {"https://bank.example", ".evil.example/", false},
        {"https://bank.example", "@evil.example/", false},
        {"https://bank.example", ":8443/", false},
        {"", "file:///etc/passwd", false},
        {"bank", "-evil://x", false},
    };
    for (const auto& [configured, serverText, isAllowed] : cases)
        EXPECT_EQ(joinedLink(configured, serverText).has_value(), isAllowed)
            << (configured + serverText).toStdString();
}

} // namespace
} // namespace kivo::test
