/*
 * Checks the state the SDK stores between launches and the state it holds for one payment. The
 * typed defaults and the raw UserDefaults reach the same entries, so a test writes through one and
 * reads through the other to see the stored JSON or to plant a broken value. The toggle service
 * starts from stored switches, so these are written before it is built.
 */
#include "KivoSdk/Core/AuthManager.h"
#include "KivoSdk/Core/FeatureToggleService.h"
#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/Core/VersionControlManager.h"
#include "KivoSdk/Models/SDKError.h"
#include "KivoSdk/Resources/SdkBundle.h"
#include "Tests/Support/Awaiting.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace kivo::test {

namespace {

TEST(UserDefault, StoresJsonAndReadsWhatIsUnreadableAsAbsent)
{
    selectedBankDefault.setValue(3);
    EXPECT_EQ(UserDefaults().data(u"selectedBank"_s), "3");
    EXPECT_EQ(selectedBankDefault.value(), 3);

    // A JSON string is not converted to a number: "3" in quotes reads as absent where the bare 3
    // reads as 3.
    UserDefaults().setData(u"selectedBank"_s, R"("3")");
    EXPECT_EQ(selectedBankDefault.value(), std::nullopt);

    // Setting no value removes the entry itself and does not store a JSON null.
    selectedBankDefault.setValue(std::nullopt);
    EXPECT_EQ(UserDefaults().data(u"selectedBank"_s), std::nullopt);

    // The JSON breaks off inside a string. A list default then reads as an empty list and does not
    // throw.
    UserDefaults().setData(u"bankApps"_s, R"([{"name": "cut of)");
    EXPECT_TRUE(bankAppsDefault.value().empty());
}

TEST(FeatureToggleService, StartsFromTheStoredSwitchesOfWhichTheFirstCounts)
{
    featureToggleDefault.setValue(
        {{u"bnpl"_s, false}, {u"bnpl"_s, true}, {u"SBP"_s, true}, {u"refresh"_s, true}});
    const DefaultFeatureToggleService toggles;

    EXPECT_TRUE(toggles.isEnabled(Feature::refresh));
    EXPECT_FALSE(toggles.isEnabled(Feature::bnpl));
    // The stored "SBP" is true, yet it does not switch this feature on.
    EXPECT_FALSE(toggles.isEnabled(Feature::sbp));
}

TEST(VersionControlManager, DeprecatesAVersionThatContainsAnEntry)
{
    DefaultVersionControlManager manager;
    EXPECT_FALSE(manager.isVersionDeprecated());

    // An entry matches when the running version contains it. For a version 1.2.34 the entries
    // "1.2.34" and "1.2." match, but "1.2.340" is longer than the version and does not.
    const std::pair<QString, bool> cases[] = {
        {sdkVersion(), true}, {sdkVersion().chopped(2), true}, {sdkVersion() + u'0', false}, {u""_s, false}};
    for (const auto& [entry, isDeprecated] : cases) {
        // The entry under test stands second, so the search has to go past one that does not
        // match.
        manager.setVersionInfo(VersionInfo{{u"other"_s, entry}, sdkVersion()});
        EXPECT_EQ(manager.isVersionDeprecated(), isDeprecated) << entry.toStdString();
    }
}

TEST(AuthManager, ANewPaymentKeepsOnlyTheSwitchesOfSetup)
{
    DefaultAuthManager manager;
    manager.bnplMerchEnabled = true;
    manager.phone = u"9001234567"_s;
    manager.authCode = u"code"_s;
    // The code alone is not enough: this throws until the state is set too.
    EXPECT_THROW(manager.authCodeAndState(), SDKError);
    manager.state = u"state"_s;
    EXPECT_EQ(manager.authCodeAndState(), std::pair(u"code"_s, u"state"_s));

    manager.startNewPayment();

    EXPECT_THROW(manager.authCodeAndState(), SDKError);
    EXPECT_EQ(manager.phone, std::nullopt);
    // Set once by the host and not per payment, so it has to survive the reset that clears phone,
    // code and state.
    EXPECT_TRUE(manager.bnplMerchEnabled);
}

} // namespace

} // namespace kivo::test
