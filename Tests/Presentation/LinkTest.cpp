#include "KivoSdk/Presentation/UrlOpenable.h"
#include "Tests/Support/Awaiting.h"

#include <gmock/gmock.h>

namespace kivo::test {
namespace {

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
