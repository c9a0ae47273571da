/*
 * Checks that stored values are kept apart by application identifier, can be read back as soon as
 * they are set, and are on the disk once the process that wrote them has ended. A second launch of
 * the same test does the writing for the last of these, and the first launch then reads its files
 * directly, without going through UserDefaults.
 */
#include "Platform/Storage/UserDefaults.h"

#include "Platform/Storage/DeferredFiles.h"
#include "Tests/Support/HostApp.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace kivo::test {

namespace {

TEST(UserDefaults, BelongToOneApplicationWhateverItsName)
{
    const UserDefaults shop;
    shop.setData(u"key"_s, "shop");

    // Taken as a raw path, this identifier would climb out of its own folder and back into the one
    // of shop.
    HostApp::setInfo(
        u"<key>CFBundleIdentifier</key><string>../KivoSdk/%1</string>"_s.arg(HostApp::identifier));
    const UserDefaults other;
    EXPECT_EQ(other.data(u"key"_s), std::nullopt);
    // The same attempt through the key: from a neighbouring folder this path would name shop's
    // file, and shop would then read "other".
    other.setData(u"../%1/key"_s.arg(HostApp::identifier), "other");

    EXPECT_EQ(shop.data(u"key"_s), "shop");
    shop.remove(u"key"_s);
    EXPECT_EQ(shop.data(u"key"_s), std::nullopt);
}

/// What another launch left on the disk, byte for byte.
std::optional<QByteArray> storedFile(const QString& key)
{
    QFile file(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/KivoSdk/"_s
               + HostApp::identifier.toString() + u'/' + key);
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

TEST(UserDefaults, AreReadAtOnceAndKeptByAnApplicationThatQuitsRightAfterWriting)
{
    constexpr int keys = 30;
    const auto valueOf = [](int key) { return QByteArray(R"({"key": )") + QByteArray::number(key) + '}'; };
    // The launch started below runs this branch and returns without waiting for its writes, so
    // they have to be finished as the process ends.
    if (qEnvironmentVariableIsSet("KIVO_TEST_EARLIER_LAUNCH")) {
        const UserDefaults defaults;
        for (int key = 0; key < keys; ++key)
            defaults.setData(QString::number(key), valueOf(key));
        defaults.setData(u"removed"_s, "[]");
        defaults.remove(u"removed"_s);
        return;
    }

    const UserDefaults defaults;
    defaults.setData(u"removed"_s, "[]");
    // On the disk before the other launch removes it, or it could land after the removal.
    DeferredFiles::ofProcess().waitUntilWritten();
    const auto earlierLaunch = HostApp::launchAgain(u"KIVO_TEST_EARLIER_LAUNCH"_s);
    ASSERT_TRUE(earlierLaunch);
    ASSERT_EQ(earlierLaunch->exitCode, 0) << earlierLaunch->errors.constData();
    for (int key = 0; key < keys; ++key)
        EXPECT_EQ(storedFile(QString::number(key)), valueOf(key)) << key;
    EXPECT_EQ(storedFile(u"removed"_s), std::nullopt);

    // Key 0 already holds the other launch's value, and each read has to give the newest one even
    // if its write is still pending.
    for (const auto* value : {"1", "2"}) {
        defaults.setData(u"0"_s, value);
        EXPECT_EQ(defaults.data(u"0"_s), value);
    }
    defaults.remove(u"1"_s);
    EXPECT_EQ(defaults.data(u"1"_s), std::nullopt);
    defaults.setData(u"1"_s, "3");
    EXPECT_EQ(defaults.data(u"1"_s), "3");
}

} // namespace

} // namespace kivo::test
