/*
 * Checks which links are passed on and which are refused. Most cases register a SchemeHandler for
 * the length of a scope and compare what links::open returns with what the handler saw, so a
 * refusal by the allowed list can be told from one by the handler. The last case goes through the
 * desktop instead: it writes an application entry into the home folder and asks links::canOpen
 * about its scheme.
 */
#include "Platform/Links/Links.h"

#include "Tests/Support/HostApp.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace kivo::test {

const QStringList exampleBank{u"https"_s, u"ExampleBank"_s};

TEST(Links, OpensOnlyWhatAHandlerTakes)
{
    // Lower case here, mixed case in the allowed list and the handler: schemes have to match
    // whatever their case.
    const QUrl link(u"examplebank://pay?a=1"_s);
    EXPECT_FALSE(links::open(link, exampleBank));
    {
        QList<QUrl> opened;
        const links::SchemeHandler handler(u"ExampleBank"_s, [&](const QUrl& url) {
            opened.append(url);
            // Takes the first link and declines the second, so the second open returns false
            // although the handler was called again.
            return opened.size() == 1;
        });
        EXPECT_TRUE(links::canOpen(link));
        EXPECT_TRUE(links::open(link, exampleBank));
        EXPECT_FALSE(links::open(link, exampleBank));
        EXPECT_THAT(opened, testing::ElementsAre(link, link));
    }
    EXPECT_FALSE(links::canOpen(link));
}

TEST(Links, OpensNoSchemeButThoseAllowed)
{
    for (const auto& text : {u"http://bank.example/pay"_s, u"smb://files.example/share"_s,
                             u"sftp://host.example/"_s, u"otherbank://pay"_s}) {
        const QUrl link(text);
        bool isOpened = false;
        // Willing to take anything under the link's own scheme, so a false result comes from the
        // allowed list.
        const links::SchemeHandler eager(link.scheme(), [&](const QUrl&) { return isOpened = true; });
        EXPECT_FALSE(links::open(link, exampleBank)) << text.toStdString();
        EXPECT_FALSE(isOpened) << text.toStdString();
    }
}

TEST(Links, NeverOpensFilesOrScriptsEvenWhenAllowed)
{
    for (const auto& text :
         {u"file:///etc/passwd"_s, u"/etc/passwd"_s, u"data:text/html,x"_s, u"JavaScript:x()"_s}) {
        const QUrl link(text);
        const links::SchemeHandler eager(link.scheme(), [](const QUrl&) { return true; });
        // Here the list does allow the link's scheme, so the refusal has to come from a rule that
        // stands above the list.
        EXPECT_FALSE(links::open(link, {link.scheme()})) << text.toStdString();
    }
}

TEST(Links, KnowsTheApplicationsThatTheDesktopHasRegistered)
{
    // The desktop's library looks for the user's folders once, in the home that the process had then.
    if (!HostApp::runsAlone())
        return;
    const QDir applications(QDir::homePath() + u"/.local/share/applications"_s);
    applications.mkpath(u"."_s);
    // The file closes as the lambda returns, so its content is on the disk before canOpen looks
    // for it.
    const auto write = [&](const QString& name, const char* content) {
        QFile file(applications.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(content) > 0;
    };
    ASSERT_TRUE(write(u"bank.desktop"_s, "[Desktop Entry]\nType=Application\nName=Bank\nExec=true %u\n"));
    ASSERT_TRUE(
        write(u"mimeapps.list"_s, "[Default Applications]\nx-scheme-handler/desktopbank=bank.desktop\n"));

    EXPECT_TRUE(links::canOpen(QUrl(u"desktopbank://pay"_s)));
    EXPECT_FALSE(links::canOpen(QUrl(u"otherbank://pay"_s)));
}

} // namespace kivo::test
