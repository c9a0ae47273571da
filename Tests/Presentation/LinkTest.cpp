/*
 * Pins down which links are handed to the desktop, what the log may show of them, and how a
 * configured link is joined with text from a server. Handlers registered for a scheme take the
 * place of the desktop's applications, so the outcome depends on openUrl and not on the machine.
 * The bank's own schemes come from bankAppsDefault, which has to be filled before a link is
 * opened.
 */
#include "KivoSdk/Core/UserDefault.h"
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
    // Fetching the captured text also ends the capture, so each call returns the output of one
    // openUrl and nothing else.
    const auto logged = [](const QString& link) {
        Log::setEnabled(true);
        testing::internal::CaptureStdout();
        openUrl(QUrl(link));
        Log::setEnabled(false);
        return testing::internal::GetCapturedStdout();
    };
    // Of a web page's query only the names stay, and the fragment goes too.
    EXPECT_EQ(logged(u"https://acs.invalid/pay?PaReq=eJzL&MD=77#top"_s),
              "🛠 Open url: https://acs.invalid/pay?PaReq&MD\n");
    // A bank link keeps harmless values such as from, but state is masked. No handler is
    // registered for this scheme: the line is logged all the same.
    EXPECT_EQ(logged(u"norvbank://auth?state=s1&from=shop"_s),
              "🛠 Open url: norvbank://auth?state=##&from=shop\n");
}

TEST(OpenUrl, GivesTheSystemOnlyWebPagesOverHttpsAndTheBanksApps)
{
    const BankApp app{.utilLink = u"norvopen://open/"_s, .authLink = u"norvbank://auth/"_s};
    // The http link is configured on purpose: being listed as a bank's link does not make plain
    // http acceptable.
    const BankApp beta{
        .utilLink = u"http://beta.example/"_s, .authLink = u"norvbeta://auth/"_s, .type = u"beta"_s};
    bankAppsDefault.setValue({app, beta});

    const auto cases = std::to_array<std::pair<QString, bool>>({
        {u"https://bank.example/offer.pdf"_s, true},
        {u"norvbank://auth/login?a=1"_s, true},
        {u"norvopen://open/pay"_s, true},
        {u"norvbeta://auth/login"_s, true},
        {u"http://beta.example/"_s, false},
        {u"smb://files.example/share"_s, false},
        {u"sftp://host.example/"_s, false},
        {u"otherbank://auth"_s, false},
    });
    // Every scheme has an application that would take it.
    std::vector<std::unique_ptr<links::SchemeHandler>> desktop;
    // The vector keeps the handlers alive until the second loop has opened every link.
    for (const auto& [link, isOpened] : cases)
        desktop.push_back(
            std::make_unique<links::SchemeHandler>(QUrl(link).scheme(), [](const QUrl&) { return true; }));
    for (const auto& [link, isOpened] : cases)
        EXPECT_EQ(openUrl(QUrl(link)), isOpened) << link.toStdString();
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
