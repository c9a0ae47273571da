#include "Platform/Storage/UserDefaults.h"

#include "Tests/Support/HostApp.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace kivo::test {

namespace {

TEST(UserDefaults, BelongToOneApplicationWhateverItsName)
{
    const UserDefaults shop;
    shop.setData(u"key"_s, "shop");

    HostApp::setInfo(
        u"<key>CFBundleIdentifier</key><string>../KivoSdk/%1</string>"_s.arg(HostApp::identifier));
    const UserDefaults other;
    EXPECT_EQ(other.data(u"key"_s), std::nullopt);
    other.setData(u"../%1/key"_s.arg(HostApp::identifier), "other");

    EXPECT_EQ(shop.data(u"key"_s), "shop");
    shop.remove(u"key"_s);
    EXPECT_EQ(shop.data(u"key"_s), std::nullopt);
}

} // namespace

} // namespace kivo::test
