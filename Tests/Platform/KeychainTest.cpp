#include "Platform/Keychain/Keychain.h"

#include "Platform/Keychain/WriteWatch.h"
#include "Sandbox/Keyring/PrivateKeyring.h"
#include "Tests/Support/Awaiting.h"
#include "Tests/Support/HostApp.h"
#include "Tests/Support/KeyringFreeze.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <gmock/gmock.h>
#include <malloc.h>

#include <algorithm>
#include <future>
#include <limits>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace kivo::test {

namespace {

using Kind = KeychainError::Kind;
using keychainWrites::Moment;
using namespace std::chrono_literals;

const KeychainQuery item{.service = u"shop"_s, .account = u"cookie"_s};

std::optional<Kind> failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const KeychainError& error) {
        return error.kind;
    }
    return std::nullopt;
}

void expectEveryOperationToFail(const Keychain& keychain, Kind kind)
{
    EXPECT_EQ(failureOf([&] { keychain.update(item, "changed"); }), kind);
    EXPECT_EQ(failureOf([&] { keychain.read(item); }), kind);
    EXPECT_EQ(failureOf([&] { keychain.exists(item); }), kind);
    EXPECT_EQ(failureOf([&] { keychain.add({.account = u"other"_s}, "new"); }), kind);
    EXPECT_EQ(failureOf([&] { keychain.remove(item); }), kind);
}

TEST(Keychain, KeepsBytesFromAddToRemove)
{
    const sandbox::PrivateKeyring keyring;
    const Keychain keychain;
    const QByteArray binary("a\0\xff", 3);

    EXPECT_EQ(keychain.read(item), std::nullopt);
    EXPECT_EQ(failureOf([&] { keychain.update(item, "x"); }), Kind::itemNotFound);
    EXPECT_EQ(failureOf([&] { keychain.remove(item); }), Kind::itemNotFound);

    keychain.add(item, "first");
    EXPECT_EQ(failureOf([&] { keychain.add(item, "second"); }), Kind::itemAlreadyExist);
    EXPECT_EQ(keychain.read(item), "first");

    keychain.update(item, binary);
    EXPECT_EQ(std::async(std::launch::async, [keychain] { return keychain.read(item); }).get(), binary);

    keychain.remove(item);
    EXPECT_FALSE(keychain.exists(item));

    keychain.save(item, "saved");
    keychain.save(item, binary);
    EXPECT_EQ(keychain.read(item), binary);
}

TEST(Keychain, AnotherApplicationSeesOnlySharedItems)
{
    const sandbox::PrivateKeyring keyring;
    const KeychainQuery shared{.service = u"token"_s, .accessGroup = u"TEAM.bank"_s};
    Keychain().add(item, "own");
    Keychain().add(shared, "shared");

    HostApp::setInfo(u"<key>CFBundleIdentifier</key><string>org.example.other</string>"_s);

    EXPECT_FALSE(Keychain().exists(item));
    EXPECT_FALSE(Keychain().exists({.service = u"token"_s}));
    EXPECT_EQ(Keychain().read(shared), "shared");
}

TEST(Keychain, FailsPromptlyWithoutAKeyring)
{
    QElapsedTimer timer;
    timer.start();
    expectEveryOperationToFail(Keychain(), Kind::errorStatus);
    EXPECT_LT(timer.elapsed(), Keychain::timeLimit.count());
}

TEST(Keychain, LockedIsNotMistakenForMissing)
{
    sandbox::PrivateKeyring keyring;
    const Keychain keychain;
    keychain.add(item, "secret");

    keyring.lock();
    expectEveryOperationToFail(keychain, Kind::locked);

    keyring.restart();
    EXPECT_EQ(keychain.read(item), "secret");
}

TEST(Keychain, FindsARestartedKeyringAgain)
{
    sandbox::PrivateKeyring keyring;
    const Keychain keychain;
    keychain.add(item, "first");

    keyring.restart();
    EXPECT_EQ(keychain.read(item), "first");
    keyring.restart();
    keychain.update(item, "second");
    keyring.restart();
    EXPECT_EQ(keychain.read(item), "second");
    keyring.restart();
    keychain.remove(item);
    keyring.restart();
    EXPECT_FALSE(keychain.exists(item));
}

TEST(Keychain, ASessionBusThatGoesAwayDuringACallLeavesTheHostRunning)
{
    // As when the user logs out while a call is under way, by default GLib ends the process. Which moment of
    // the call counts differs from run to run, so the bus goes away at many moments of a first call to it.
    for (int round = 0; round < 30; ++round) {
        auto keyring = std::make_unique<sandbox::PrivateKeyring>();
        const Keychain keychain;
        auto reading =
            std::async(std::launch::async, [&] { return failureOf([&] { keychain.read(item); }); });
        std::this_thread::sleep_for(round * 200us);
        keyring.reset();
        reading.get();
        // A bus that went away is told of in the next call.
        failureOf([&] { keychain.exists(item); });
    }
}

TEST(Keychain, ServesSeveralThreadsAtOnce)
{
    const sandbox::PrivateKeyring keyring;
    const Keychain keychain;
    keychain.add(item, "secret");

    std::vector<std::future<int>> readers;
    for (int thread = 0; thread < 4; ++thread) {
        readers.push_back(std::async(std::launch::async, [keychain] {
            int found = 0;
            for (int round = 0; round < 20; ++round)
                found += keychain.read(item) == "secret";
            return found;
        }));
    }
    for (auto& reader : readers)
        EXPECT_EQ(reader.get(), 20);
}

TEST(Keychain, FrozenKeyringCostsItsTimeLimitOnceAndWritesNothingLater)
{
    sandbox::PrivateKeyring keyring;
    const Keychain keychain;
    keychain.add(item, "secret");

    keyring.freeze();
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < 10; ++round)
        expectEveryOperationToFail(keychain, Kind::errorStatus);
    EXPECT_LT(timer.elapsed(), 2 * Keychain::timeLimit.count());

    keyring.thaw();
    ASSERT_TRUE(waitUntil([&] { return !failureOf([&] { keychain.exists(item); }); }));
    EXPECT_EQ(keychain.read(item), "secret");
}

TEST(Keychain, ASaveThatNobodyWaitsForIsFoundByEveryLaterCallAndWaitsForAKeyringThatPauses)
{
    sandbox::PrivateKeyring keyring;
    const Keychain keychain;
    for (int round = 0; round < 10; ++round)
        keychain.saveWithoutWaiting(item, QByteArray::number(round));
    keychain.saveWithoutWaiting({.account = u"other"_s}, "new");
    EXPECT_EQ(keychain.read(item), "9");
    EXPECT_TRUE(keychain.exists({.account = u"other"_s}));

    keyring.freeze();
    QElapsedTimer timer;
    timer.start();
    keychain.saveWithoutWaiting(item, "late");
    keychain.addWithoutWaiting(item, "not over a saved one");
    keychain.addWithoutWaiting({.account = u"added"_s}, "added");
    EXPECT_LT(timer.elapsed(), Keychain::timeLimit.count() / 10);
    EXPECT_EQ(failureOf([&] { keychain.read(item); }), Kind::errorStatus);
    EXPECT_LT(timer.elapsed(), 2 * Keychain::timeLimit.count());
    // Longer than any caller waits, as a keyring does that asks its owner for a password.
    std::this_thread::sleep_for(3 * Keychain::timeLimit);

    keyring.thaw();
    ASSERT_TRUE(waitUntilKeyringAnswers());
    EXPECT_EQ(keychain.read(item), "late");
    EXPECT_EQ(keychain.read({.account = u"added"_s}), "added");
}

TEST(Keychain, ASaveThatNobodyWaitedForIsMadeBeforeTheApplicationQuits)
{
    constexpr auto quittingVariable = "KIVO_TEST_QUITTING_HOST";
    if (qEnvironmentVariableIsSet(quittingVariable)) {
        Keychain().saveWithoutWaiting(item, "before quitting");
        return;
    }

    const sandbox::PrivateKeyring keyring;
    const auto quitting = HostApp::launchAgain(QString::fromLatin1(quittingVariable));
    ASSERT_TRUE(quitting);
    EXPECT_EQ(quitting->exitCode, 0);
    EXPECT_EQ(Keychain().read(item), "before quitting");
}

TEST(Keychain, AChangeThatReachesAFrozenKeyringIsNotReportedAsFailed)
{
    struct Case {
        const char* name;
        std::function<void(const Keychain&)> change;
        std::optional<QByteArray> held;
    };
    const Case cases[] = {
        {"save", [](const Keychain& keychain) { keychain.save(item, "late"); }, "late"},
        {"update", [](const Keychain& keychain) { keychain.update(item, "late"); }, "late"},
        {"remove", [](const Keychain& keychain) { keychain.remove(item); }, std::nullopt},
    };
    sandbox::PrivateKeyring keyring;
    const Keychain keychain;
    for (const auto& [name, change, held] : cases) {
        SCOPED_TRACE(name);
        keychain.save(item, "before");
        // For as long as its owner types.
        const KeyringFreezeAtWrite frozenAtTheWrite(keyring, Moment::before);

        EXPECT_EQ(failureOf([&] { change(keychain); }), Kind::outcomeUnknown);

        keyring.thaw();
        ASSERT_TRUE(waitUntilKeyringAnswers());
        EXPECT_EQ(keychain.read(item), held);
    }
}

TEST(Keychain, ASaveAfterALateOneIsMadeAndTheLateOneNeverLandsAfterIt)
{
    enum class Frozen { inItsSearch, inItsWrite };
    sandbox::PrivateKeyring keyring;
    const Keychain keychain;
    for (const auto frozen : {Frozen::inItsSearch, Frozen::inItsWrite}) {
        SCOPED_TRACE(frozen == Frozen::inItsSearch ? "in its search" : "in its write");
        keychain.save(item, "old");
        std::optional<KeyringFreezeAtWrite> frozenAtTheWrite;
        if (frozen == Frozen::inItsWrite)
            frozenAtTheWrite.emplace(keyring, Moment::before);
        else
            keyring.freeze();

        keychain.saveWithoutWaiting(item, "late");
        ASSERT_TRUE(waitUntil([&] { return !frozenAtTheWrite || frozenAtTheWrite->hasFrozen(); }));
        // Past its time limit every other call fails at once.
        std::this_thread::sleep_for(Keychain::timeLimit + 100ms);
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(failureOf([&] { keychain.read(item); }), Kind::errorStatus);
        EXPECT_LT(timer.elapsed(), Keychain::timeLimit.count() / 10);
        keychain.saveWithoutWaiting(item, "newest");

        keyring.thaw();
        ASSERT_TRUE(waitUntilKeyringAnswers());
        EXPECT_EQ(keychain.read(item), "newest");
    }
}

TEST(Keychain, EveryWayOfQuittingWaitsForEachSaveThatNobodyWaitedFor)
{
    const KeychainQuery idItem{.service = u"shop"_s, .account = u"cookieId"_s, .accessGroup = u"TEAM.shop"_s};
    const KeychainQuery dataItem{
        .service = u"shop"_s, .account = u"cookieData"_s, .accessGroup = u"TEAM.shop"_s};
    struct Case {
        QString how;
        QByteArray id;
        QByteArray data;
    };
    const Case cases[] = {
        // The second application of a process waits as the first does.
        {u"two-applications"_s, "second", "old"},
        // So does a process that ends with exit(), whose application is never destroyed.
        {u"exit"_s, "exited", "old"},
        // Two slow writes of one save, each within its own time limit but not both within one.
        {u"slow-pair"_s, "new", "new"},
    };
    const sandbox::PrivateKeyring keyring;
    const Keychain keychain;
    for (const auto& [how, id, data] : cases) {
        SCOPED_TRACE(how.toStdString());
        keychain.save(idItem, "old");
        keychain.save(dataItem, "old");

        QProcess host;
        host.start(QCoreApplication::applicationDirPath() + u"/KeychainHost"_s, {how});
        ASSERT_TRUE(host.waitForFinished(60'000));
        EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().constData();

        EXPECT_EQ(keychain.read(idItem), id);
        EXPECT_EQ(keychain.read(dataItem), data);
    }
}

/// The threads that keep the process's name. Each keychain call has one of its own, which ends a little after
/// the answer; the threads of GLib and Qt are named.
qsizetype unnamedThreads()
{
    const QDir tasks(u"/proc/self/task"_s);
    const auto nameOf = [&](const QString& task) {
        QFile comm(tasks.filePath(task + u"/comm"_s));
        return comm.open(QIODevice::ReadOnly) ? comm.readAll() : QByteArray();
    };
    const auto mainThread = QString::number(QCoreApplication::applicationPid());
    const auto processName = nameOf(mainThread);
    return std::ranges::count_if(
        tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot),
        [&](const QString& task) { return task != mainThread && nameOf(task) == processName; });
}

TEST(Keychain, LeavesNoMemoryBehindFromCallToCall)
{
    const sandbox::PrivateKeyring keyring;
    const Keychain keychain;
    const KeychainQuery missing{.service = u"none"_s};
    const auto round = [&] {
        keychain.add(item, "secret");
        EXPECT_EQ(keychain.read(item), "secret");
        keychain.update(item, "changed");
        EXPECT_FALSE(keychain.exists(missing));
        keychain.remove(item);
    };
    // Those that are there before the first call, such as the race detector's own, run no call.
    const auto notCalls = unnamedThreads();
    // On a loaded machine some calls' threads still hold their memory when the last answer arrives.
    const auto held = [notCalls] {
        EXPECT_TRUE(waitUntil([notCalls] { return unnamedThreads() == notCalls; }));
        return static_cast<double>(mallinfo2().uordblks);
    };
    // The first rounds fill the caches of GLib and of the allocator.
    for (int warmUp = 0; warmUp < 10; ++warmUp)
        round();

    // A leak grows every batch, and whatever else holds memory for a while grows one batch at the most.
    constexpr int batches = 4;
    constexpr int rounds = 25;
    auto leastGrowth = std::numeric_limits<double>::max();
    for (int batch = 0; batch < batches; ++batch) {
        const auto before = held();
        for (int counted = 0; counted < rounds; ++counted)
            round();
        leastGrowth = std::min(leastGrowth, held() - before);
    }

    // A process pays many times, and each payment calls the keychain several times over.
    EXPECT_LT(leastGrowth / rounds, 256)
        << leastGrowth << " bytes more are held after " << rounds << " rounds";
}

} // namespace

} // namespace kivo::test
