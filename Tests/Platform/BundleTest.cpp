/*
 * Checks which name the app shows for various contents of its property list, each written by
 * `HostApp::setInfo` before the bundle is read.
 */
#include "Platform/Bundle/Bundle.h"

#include "Tests/Support/Awaiting.h"
#include "Tests/Support/HostApp.h"

#include <gmock/gmock.h>

namespace kivo::test {
namespace {

TEST(Bundle, TheAppNameFallsBackFromDisplayNameToNameToNoInfo)
{
    const QString name = "<key>CFBundleName</key><string>Shop</string>";
    // A blank or non-string display name falls back to the name, while spaces around a real one
    // are kept. Damaged lists lose even the valid "Shop" before the damage.
    const std::pair<QString, QString> cases[] = {
        {name + "<key>CFBundleDisplayName</key><string> Моя лавка </string>", " Моя лавка "},
        {name + "<key>CFBundleDisplayName</key><string>   </string>", "Shop"},
        {name + "<key>CFBundleDisplayName</key><integer>1</integer>", "Shop"},
        {"", "No info"},
        {name + "<key>Broken", "No info"},
        {name + "<key>Null</key><string>&#0;</string>", "No info"},
        {name + "<key>Deep</key>" + QString("<array>").repeated(100'000), "No info"},
    };
    for (const auto& [entries, expected] : cases) {
        HostApp::setInfo(entries);
        EXPECT_EQ(Bundle::main().appName(), expected);
    }
}

} // namespace
} // namespace kivo::test
