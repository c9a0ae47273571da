#include "KivoSdk/Core/KeychainStorage.h"
#include "KivoSdk/Public/Kivo.h"
#include "Platform/Storage/HostFolder.h"
#include "Tests/Payments/PaymentTest.h"
#include "Tests/Support/KeyringFreeze.h"
#include "Tests/Support/TurnGaps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <thread>

using testing::HasSubstr;
using testing::Not;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace kivo::test {
namespace {

/// A keyring that stops answering for a while, as one does that asks its owner for a password, and
/// launches of the shop that go on, quit or are killed meanwhile.
class PausedKeyring : public PaymentTest {
protected:
    /// Longer than any caller waits for the keyring.
    static constexpr auto pause = 3 * Keychain::timeLimit;

    /// The saved sign-in that the next launch brings to its session, once the keyring answers again.
    sandbox::RefreshCookies sentByNextLaunch()
    {
        waitForKeyring();
        bank.clearRequests();
        bank.inject(Endpoint::sessionId, Fault::badGateway());
        EXPECT_TRUE(launchAgainUntil(Endpoint::sessionId));
        const auto requests = bank.requests(Endpoint::sessionId);
        if (requests.empty())
            return {};
        return {requests.back().cookie(idKeyCookie), requests.back().cookie(refreshDataCookie)};
    }

    void expectSignedOut()
    {
        const auto sent = sentByNextLaunch();
        EXPECT_EQ(sent.idKey, "");
        EXPECT_EQ(sent.refreshData, "");
        bank.clearRequests();
        shop.pay(order);
        bankApp.approve();
        customer.find("Профиль");
        EXPECT_FALSE(savedSignInWasSent());
        abandonPayment();
        EXPECT_EQ(shop.outcomes().back(), KivoState::cancelled);
    }

    static void waitForKeyring() { ASSERT_TRUE(waitUntilKeyringAnswers()); }
};

TEST_F(PausedKeyring, ALogoutHoldsHoweverTheAppGoesOn)
{
    enum class Then { runsOn, quits, isKilled };
    for (const auto then : {Then::runsOn, Then::quits, Then::isKilled}) {
        SCOPED_TRACE(static_cast<int>(then));
        saveSignIn();
        ASSERT_NE(sentByNextLaunch().idKey, "");

        shop.setUpSdk();
        keyring.freeze();
        std::unique_ptr<QProcess> host;
        if (then == Then::runsOn) {
            Kivo::logout();
        } else {
            host = launchAgain(then == Then::quits ? QStringList{u"logout"_s, u"300"_s}
                                                   : QStringList{u"logout"_s});
            ASSERT_TRUE(waitUntil([&] { return host->canReadLine(); }, 20s));
            ASSERT_EQ(host->readLine().trimmed(), "logged out");
            if (then == Then::quits)
                ASSERT_TRUE(waitUntil([&] { return host->state() == QProcess::NotRunning; }, 20s));
            else
                host->kill();
            host->waitForFinished();
        }
        std::this_thread::sleep_for(pause);
        keyring.thaw();

        if (then == Then::runsOn) {
            // The removal waited for the keyring rather than being dropped.
            waitForKeyring();
            EXPECT_TRUE(waitUntil([] { return !keyringHoldsSignIn(); }));
        }
        expectSignedOut();
    }
}

TEST_F(PausedKeyring, AKillAtAnyWriteOfASaveLeavesTheOldSignInOrTheNewWhole)
{
    const auto old = bank.issueRefreshCookies();
    bank.configure([](sandbox::BankSetup& setup) { setup.behaviour.renewsSavedSignIn = true; });
    std::vector<bool> sentTheOld;
    for (int stoppedAt = 1;; ++stoppedAt) {
        SCOPED_TRACE(stoppedAt);
        sandbox::saveSignIn(old);
        waitForKeyring();

        const auto host = launchAgain({u"pay-pausing-at-writes"_s});
        bool hasStopped = false;
        while (!hasStopped && waitUntil([&] { return host->canReadLine(); }, 10s)) {
            const int write = host->readLine().trimmed().sliced(6).toInt();
            hasStopped = write == stoppedAt;
            if (hasStopped)
                keyring.freeze();
            host->write("\n");
        }
        if (hasStopped)
            std::this_thread::sleep_for(200ms);
        host->kill();
        host->waitForFinished();
        keyring.thaw();
        if (!hasStopped)
            break;

        const auto sent = sentByNextLaunch();
        EXPECT_TRUE(bank.honours(sent)) << sent.idKey << " with " << sent.refreshData;
        sentTheOld.push_back(sent.idKey == old.idKey);
    }
    // A stop at the first write leaves the old sign-in; one at the last, the new.
    ASSERT_GE(sentTheOld.size(), 3U);
    EXPECT_TRUE(sentTheOld.front());
    EXPECT_FALSE(sentTheOld.back());
}

TEST_F(PausedKeyring, AKeyringThatDoesNotAnswerNeverHoldsUpTheWindow)
{
    enum class Customer { new_, signedIn };
    // A GUI thread that waited for the keyring would stand still for its time limit, 1.5 s.
    // How long the GUI thread's turns may be apart on this machine anyway.
    const auto usualGap = [&] {
        const TurnGaps gaps;
        shop.pay(order);
        customer.waitUntil("the bank's app to open", [&] { return bankApp.isOpen(); });
        bankApp.approve();
        customer.find("Профиль");
        return gaps.longest();
    }();
    customer.click("Оплатить");
    customer.click("Закрыть");
    ASSERT_THAT(shop.outcomes(), ElementsAre(KivoState::success));

    for (const auto who : {Customer::new_, Customer::signedIn}) {
        SCOPED_TRACE(who == Customer::new_ ? "a new installation" : "a signed-in customer");
        order = bank.registerOrder();
        if (who == Customer::signedIn)
            saveSignIn();
        // Set up anew, as a launch does, so that its identifier and sign-in are to be read.
        shop.setUpSdk();
        keyring.freeze();
        const TurnGaps gaps;
        shop.pay(order);
        customer.waitUntil("the bank's app to open", [&] { return bankApp.isOpen(); });
        EXPECT_TRUE(keptTheirTurns(gaps, usualGap));
        keyring.thaw();

        bankApp.approve();
        customer.click("Оплатить");
        customer.click("Закрыть");
        EXPECT_EQ(shop.outcomes().back(), KivoState::success);
        EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
    }
}

TEST_F(PausedKeyring, ANewInstallationWaitsForAKeyringThatDoesNotAnswerOneTimeLimitAtTheMost)
{
    using std::chrono::steady_clock;
    // From the pay call to the bank's app.
    const auto road = [&] {
        const auto calledAt = steady_clock::now();
        shop.pay(order);
        customer.waitUntil("the bank's app to open", [&] { return bankApp.isOpen(); });
        return std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - calledAt);
    };
    keyring.freeze();
    shop.setUpSdk();
    const auto waited = road();
    keyring.thaw();
    bankApp.approve();
    customer.click("Оплатить");
    customer.click("Закрыть");
    ASSERT_THAT(shop.outcomes(), ElementsAre(KivoState::success));
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));

    // The same road on this machine, as busy as it is now, with a keyring that answers.
    Kivo::logout();
    waitForKeyring();
    order = bank.registerOrder();
    shop.setUpSdk();
    const auto usual = road();
    abandonPayment();

    // The identifier's read and the sign-in's each meet the keyring that does not answer, and only the
    // first may wait out its time limit. Halfway between one such wait and two leaves a busy machine as much
    // room as it leaves a second wait.
    EXPECT_LT(waited, usual + Keychain::timeLimit * 3 / 2)
        << waited.count() << " ms to the bank's app, against a usual " << usual.count() << " ms";
}

TEST_F(PausedKeyring, AnIdentifierMadeWhileTheKeyringPausedIsKept)
{
    keyring.freeze();
    const auto host = launchAgain();
    ASSERT_TRUE(waitUntil([&] { return !bank.requests(Endpoint::sessionId).empty(); }, 30s));
    const auto made = bank.requests(Endpoint::sessionId).back().header("userId");
    ASSERT_NE(made, "");
    std::this_thread::sleep_for(pause);
    keyring.thaw();
    waitForKeyring();
    EXPECT_TRUE(waitUntil([] { return DefaultKeychainStorage().read(KeychainKey::userId).has_value(); }));
    host->kill();
    host->waitForFinished();

    bank.clearRequests();
    ASSERT_TRUE(launchAgainUntil(Endpoint::sessionId));
    EXPECT_EQ(bank.requests(Endpoint::sessionId).back().header("userId"), made);
}

TEST_F(PausedKeyring, ASignInOnItsWayBackWhenTheCustomerLogsOutIsNotKept)
{
    enum class LoggedOutBy { anotherLaunch, aThreadOfThisOne };
    struct Case {
        const char* what;
        /// The request that the bank holds while the customer logs out.
        Endpoint held;
        LoggedOutBy by;
    };
    // A logout while the session request is held comes after the payment has read the saved pair, which
    // the sign-in then renews; this launch hears only of a logout of its own.
    const Case cases[] = {
        {"sign-in held, another launch", Endpoint::sdkAuth, LoggedOutBy::anotherLaunch},
        {"sign-in held, a thread of this launch", Endpoint::sdkAuth, LoggedOutBy::aThreadOfThisOne},
        {"session held, another launch", Endpoint::sessionId, LoggedOutBy::anotherLaunch},
    };
    bank.configure([](sandbox::BankSetup& setup) { setup.behaviour.renewsSavedSignIn = true; });
    for (const auto& [what, held, by] : cases) {
        SCOPED_TRACE(what);
        saveSignIn();
        shop.setUpSdk();
        bank.inject(held, Fault::hang(Fault::afterWork));
        shop.pay(order);
        waitForHeldRequest();
        if (by == LoggedOutBy::anotherLaunch) {
            const auto host = launchAgain({u"logout"_s, u"0"_s});
            ASSERT_TRUE(waitUntil([&] { return host->state() == QProcess::NotRunning; }, 20s));
        } else {
            std::thread(&Kivo::logout).join();
        }
        bank.release();

        // The payment under way goes on with the answer's sign-in; the next one finds none.
        customer.find("Профиль");
        abandonPayment();
        expectSignedOut();
    }
}

/// The folder where the SDK notes its removals, which the launches of the tests' shop share.
QString removalsFolder()
{
    return hostFolder(QStandardPaths::GenericDataLocation) + u"/Keychain"_s;
}

TEST_F(PausedKeyring, ALogoutThatTheDiskRefusesHoldsThroughTheKeyringOrSaysThatItMayNot)
{
    enum class Disk { folderTakenByAFile, full };
    enum class Keyring { awake, stopped, locked };
    for (const auto disk : {Disk::folderTakenByAFile, Disk::full}) {
        for (const auto state : {Keyring::awake, Keyring::stopped, Keyring::locked}) {
            SCOPED_TRACE(testing::Message() << (disk == Disk::full ? "a full disk" : "a file for a folder")
                                            << ", keyring " << static_cast<int>(state));
            saveSignIn();
            ASSERT_NE(sentByNextLaunch().idKey, "");
            QStringList wrapper;
            if (disk == Disk::full) {
                wrapper = {u"env"_s, u"KIVO_TEST_FULL_DISK=1"_s};
            } else {
                QDir(removalsFolder()).removeRecursively();
                QDir().mkpath(QFileInfo(removalsFolder()).path());
                QFile blocking(removalsFolder());
                ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
            }
            if (state == Keyring::stopped)
                keyring.freeze();
            if (state == Keyring::locked)
                keyring.lock();

            // Killed the moment the call returns, before anything that it left behind could run.
            const auto host = launchAgain({u"logout-and-die"_s}, wrapper);
            ASSERT_TRUE(host->waitForFinished(20'000));
            EXPECT_EQ(host->readAllStandardOutput().trimmed(), "logged out");
            const auto said = host->readAllStandardError().toStdString();
            QFile::remove(removalsFolder());
            EXPECT_THAT(said, HasSubstr("A removal from the keychain could not be noted"));
            if (state == Keyring::stopped)
                keyring.thaw();
            if (state == Keyring::locked)
                keyring.restart();

            if (state == Keyring::awake) {
                EXPECT_THAT(said, Not(HasSubstr("did not remove")));
                expectSignedOut();
            } else {
                // Nothing could hold the logout beyond the launch, and the host's developer learns of it and
                // why.
                EXPECT_THAT(said, HasSubstr("The keyring did not remove the set either"));
                EXPECT_THAT(said, Not(HasSubstr("()")));
            }
        }
    }
}

TEST_F(PausedKeyring, ALogoutOnAnotherThreadThatTheDiskRefusesWaitsForTheKeyringThereAlone)
{
    // The GUI thread would stand still for the keyring's time limit, 1.5 s.
    saveSignIn();
    shop.setUpSdk();
    // How long the GUI thread's turns may be apart on this machine anyway.
    const auto usualGap = [&] {
        const TurnGaps gaps;
        EXPECT_FALSE(waitUntil([] { return false; }, 300ms));
        return gaps.longest();
    }();
    QDir(removalsFolder()).removeRecursively();
    QDir().mkpath(QFileInfo(removalsFolder()).path());
    QFile blocking(removalsFolder());
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));

    // The caller's thread has the keyring remove the sign-in, which then pauses before the GUI thread's turn.
    std::thread(&Kivo::logout).join();
    EXPECT_FALSE(keyringHoldsSignIn());
    keyring.freeze();
    {
        const TurnGaps gaps;
        // The part that was handed over runs before the first of these turns.
        EXPECT_TRUE(waitUntil([&] { return gaps.turns() >= 3; }));
        EXPECT_TRUE(keptTheirTurns(gaps, usualGap));
    }
    keyring.thaw();
    QFile::remove(removalsFolder());
    waitForKeyring();
    EXPECT_TRUE(waitUntil([] { return !keyringHoldsSignIn(); }));
    expectSignedOut();
}

TEST_F(PausedKeyring, ALogoutWithTheClockAnHourBehindTheSaveHolds)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP()
        << "faketime cannot start a program whose sanitizer reads the clock before faketime is ready.";
#endif
#endif
    const QStringList anHourBehind{u"env"_s, u"FAKETIME_DONT_FAKE_MONOTONIC=1"_s, u"faketime"_s, u"-f"_s,
                                   u"-1h"_s};
    for (const bool isKeyringLocked : {false, true}) {
        SCOPED_TRACE(isKeyringLocked ? "keyring locked, the launch quits"
                                     : "keyring stopped, the launch killed");
        saveSignIn();
        ASSERT_NE(sentByNextLaunch().idKey, "");
        if (isKeyringLocked)
            keyring.lock();
        else
            keyring.freeze();

        const auto host =
            launchAgain(isKeyringLocked ? QStringList{u"logout"_s, u"0"_s} : QStringList{u"logout-and-die"_s},
                        anHourBehind);
        ASSERT_TRUE(host->waitForFinished(20'000));
        ASSERT_EQ(host->readAllStandardOutput().trimmed(), "logged out");
        if (isKeyringLocked)
            keyring.restart();
        else
            keyring.thaw();

        expectSignedOut();
    }
}

} // namespace
} // namespace kivo::test
