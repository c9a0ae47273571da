#include "Fingerprint/Background/FPAuthInfoProvider.h"
#include "Fingerprint/Background/FPCachingHelper.h"
#include "Fingerprint/Background/FPKeychainHelper.h"
#include "Platform/Storage/DeferredFiles.h"
#include "Sandbox/Biometrics/FingerprintService.h"
#include "Sandbox/Keyring/PrivateKeyring.h"
#include "Tests/Fingerprint/Collector.h"
#include "Tests/Fingerprint/HostProcess.h"
#include "Tests/Support/HostApp.h"

#include <QScopeGuard>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace testing;

namespace kivo::test {
namespace {

using enum FPMetric;
using Persistence = Collector;

TEST_F(Persistence, IdentifiersSurviveARestartAndThoseInTheKeyringAReinstall)
{
    sandbox::PrivateKeyring keyring;
    const auto launch = [] { return json::parse(runFingerprintHost()).value(); };

    auto first = launch();
    EXPECT_THAT(first["OS_ID"].get<std::string>(), MatchesRegex("[0-9A-F-]{36}"));
    EXPECT_THAT(first["AppKey"].get<std::string>(), MatchesRegex("[0-9A-F]{32}"));
    EXPECT_THAT(first["RSA_ApplicationKey"].get<std::string>(), MatchesRegex("[0-9A-F]{32}"));

    keyring.restart();
    auto second = launch();
    for (const auto* key : {"OS_ID", "AppKey", "RSA_ApplicationKey", "HardwareID", "OSFontsHash"})
        EXPECT_EQ(second[key], first[key]) << key;

    clearUserDefaults();
    auto reinstalled = launch();
    EXPECT_EQ(reinstalled["OS_ID"], first["OS_ID"]);
    EXPECT_EQ(reinstalled["RSA_ApplicationKey"], first["RSA_ApplicationKey"]);
    EXPECT_NE(reinstalled["AppKey"], first["AppKey"]);
}

TEST_F(Persistence, ALockedKeyringDoesNotSpoilTheBackup)
{
    sandbox::PrivateKeyring keyring;
    const auto identity = [&] {
        return report({osId, rsaApplicationKey, authenticationInfo, isDeviceUnlocked});
    };
    const auto unlocked = identity();
    EXPECT_EQ(unlocked["AuthenticationInfo"]["IsDeviceUnlocked"], true);

    keyring.lock();
    EXPECT_EQ(identity(), R"({"OS_ID": "-2", "RSA_ApplicationKey": "-2",
                              "AuthenticationInfo": {"IsDeviceUnlocked": false}})"_json);

    keyring.restart();
    const FPKeychainHelper keychain;
    const auto item = u"AppKey_%1"_s.arg(HostApp::identifier);
    keychain.deleteData(item);
    ASSERT_EQ(keychain.loadKeychainData(item), u"-1"_s);
    EXPECT_EQ(identity(), unlocked);

    keychain.saveToKeychain(u"ignored"_s, item);
    EXPECT_EQ(unlocked["RSA_ApplicationKey"], keychain.loadKeychainData(item).toStdString());
    keychain.updateKeychainData(u"replaced"_s, item);
    EXPECT_EQ(identity()["RSA_ApplicationKey"], "replaced");
}

TEST_F(Persistence, HardwareIdIsOneVendorsOwn)
{
    const auto restoreHost = qScopeGuard(&HostApp::install);
    writeSystemFile(u"/etc/machine-id"_s, "0123456789abcdef0123456789abcdef\n");
    sources.system = SystemInfo(root.path());
    const auto idFor = [&](const QString& application) {
        HostApp::setInfo(u"<key>CFBundleIdentifier</key><string>%1</string>"_s.arg(application));
        dropProvider();
        return report({hardwareId})["HardwareID"].get<std::string>();
    };

    EXPECT_THAT(idFor(u"org.one.shop"_s), AllOf(MatchesRegex("[0-9A-F-]{36}"), Not(HasSubstr("01234567"))));
    EXPECT_EQ(idFor(u"org.one.shop"_s), idFor(u"org.one.cafe"_s));
    EXPECT_NE(idFor(u"org.one.shop"_s), idFor(u"org.two.shop"_s));
}

TEST_F(Persistence, EnrolmentHoursStartAgainWithANewFinger)
{
    sandbox::FingerprintService reader;
    const auto hours = [&] { return report()["AuthenticationInfo"]["HoursSinceAuthDbUpdateDetected"]; };
    EXPECT_EQ(hours(), 0);
    Clock::instance().advance(30h + 1min);
    EXPECT_EQ(hours(), 30);

    const auto enrolled = std::exchange(reader.enrolledFingers, {});
    EXPECT_EQ(hours(), -1);
    EXPECT_EQ(report()["AuthenticationInfo"]["BioAuthFirstMethod"], 1);
    reader.enrolledFingers = enrolled;
    EXPECT_EQ(hours(), 30);

    reader.enrolledFingers << u"left-thumb"_s;
    EXPECT_EQ(hours(), 0);
    reader.isFrozen = true;
    EXPECT_EQ(hours(), -1);
}

TEST_F(Persistence, AReaderThatGivesNoStateKeepsTheEnrolmentClockGoing)
{
    const FPAuthInfoProvider provider;
    const FPTime start{1'700'000'000'000ms};
    const auto hoursAt = [&](std::chrono::hours later, const QByteArray& state) {
        const BiometricStatus biometrics{
            .type = BiometryType::fingerprint, .failure = BiometricFailure::none, .domainState = state};
        return provider.getHoursSinceAuthDbUpdateDetected(biometrics, start + later);
    };

    EXPECT_EQ(hoursAt(0h, {}), 0);
    EXPECT_EQ(hoursAt(5h, "one"), 0) << "the clock starts at the first state seen";
    EXPECT_EQ(hoursAt(35h, {}), 30);
    EXPECT_EQ(hoursAt(36h, "one"), 31);
    EXPECT_EQ(hoursAt(40h, "two"), 0);
}

TEST_F(Persistence, AnAppsHoursCountFromItsFirstSighting)
{
    // Each step is a new process, since a running one learns of a new handler only after a while.
    const auto hours = [] { return json::parse(runFingerprintHost()).value()["HoursSinceISLLightInstall"]; };
    const QDir applications(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation));
    applications.mkpath(u"."_s);
    const auto install = [&] {
        QFile::link(root.filePath(u"watched.desktop"_s), applications.filePath(u"watched.desktop"_s));
        QFile::link(root.filePath(u"mimeapps.list"_s), applications.filePath(u"mimeapps.list"_s));
    };
    const auto uninstall = [&] { QFile::remove(applications.filePath(u"watched.desktop"_s)); };
    writeSystemFile(u"/watched.desktop"_s, "[Desktop Entry]\nType=Application\nName=Watched\nExec=true %u\n");
    writeSystemFile(u"/mimeapps.list"_s,
                    "[Default Applications]\nx-scheme-handler/issc4635=watched.desktop\n");

    install();
    EXPECT_EQ(hours(), "0");
    const FPCachingHelper cache;
    cache.saveDateCache(cache.getDateCache(u"ISLLightAppName"_s).value() - 25h - 50min, u"ISLLightAppName"_s);
    // The next step reads it in a process of its own, so from the disk, which a busy machine reaches late.
    DeferredFiles::ofProcess().waitUntilWritten();
    EXPECT_EQ(hours(), "25");

    uninstall();
    EXPECT_EQ(hours(), "-1");
    install();
    EXPECT_EQ(hours(), "0");
    uninstall();
}

} // namespace
} // namespace kivo::test
