#include "Platform/Bundle/Bundle.h"
#include "Platform/Keychain/KeychainSet.h"
#include "Platform/Keychain/MarkTurn.h"
#include "Platform/Keychain/WriteWatch.h"
#include "Sandbox/Keyring/PrivateKeyring.h"
#include "Tests/Platform/KeychainSetSupport.h"
#include "Tests/Support/Awaiting.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/types.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace kivo::test {

namespace {

using Removal = KeychainSet::Removal;
using Saving = KeychainSet::Saving;

/// A call of the set's that waits for another process's turn comes back by then.
constexpr auto turnWait = MarkTurn::bound + 300ms;

/// Another process of the same host that uses the set, with the tests' keyring and disk. It plays the
/// application that the test plays.
class SetHost final {
public:
    explicit SetHost(const QStringList& arguments)
    {
        auto playing = arguments;
        playing.insert(1, Bundle::main().path());
        m_process.start(QCoreApplication::applicationDirPath() + u"/KeychainHost"_s, playing);
        m_process.waitForStarted();
    }
    ~SetHost()
    {
        if (m_process.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
            m_process.waitForFinished();
        }
    }
    SetHost(const SetHost&) = delete;
    SetHost& operator=(const SetHost&) = delete;

    /// The next line that the host says, or an empty one when it says none in time.
    QByteArray nextLine(std::chrono::milliseconds within = 30s)
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_process.canReadLine() && timer.elapsed() < within.count())
            m_process.waitForReadyRead(100);
        return m_process.readLine().trimmed();
    }

    /// Gives the host a line to read.
    void tell(const QByteArray& line)
    {
        m_process.write(line + '\n');
        m_process.waitForBytesWritten(30'000);
    }

    bool isStopped() const
    {
        QFile status(u"/proc/%1/stat"_s.arg(m_process.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        const auto fields = status.readAll();
        return fields.mid(fields.lastIndexOf(')') + 2, 1) == "T";
    }

    bool waitUntilStopped() const
    {
        return waitUntil([&] { return isStopped(); }, 30s);
    }
    void resume() { ::kill(static_cast<pid_t>(m_process.processId()), SIGCONT); }
    bool isRunning() { return m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(0); }

    /// Whether the host has ended, by now or within a while.
    bool finish() { return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(30'000); }
    QByteArray errors() { return m_process.readAllStandardError(); }

private:
    QProcess m_process;
};

/// The temporary files that writes of the mark have left beside it.
QStringList leftovers()
{
    return QDir(markFolder()).entryList({pairName + u".removed.*"_s}, QDir::Files | QDir::Hidden);
}

} // namespace

TEST(KeychainSetProcesses, AFreshMarkNeverTakesThePlaceOfALogoutThatCameWhileItWasWritten)
{
    sandbox::PrivateKeyring keyring;
    const KeychainSet set(pairName, pairMembers);
    enum class Resumed { whenTheLogoutWaits, afterTheLogout };
    for (const auto resumed : {Resumed::whenTheLogoutWaits, Resumed::afterTheLogout}) {
        SCOPED_TRACE(resumed == Resumed::whenTheLogoutWaits
                         ? "the logout waits for the fresh mark"
                         : "the logout goes past the fresh mark, which lands after it");
        writeFile(markPath(), "");
        // A sign-in that left under a mark that cannot be read comes back while the customer logs out.
        SetHost saver({u"set-save-fresh"_s, u"stop"_s});
        ASSERT_EQ(saver.nextLine(), "writing");
        ASSERT_TRUE(saver.waitUntilStopped());
        if (resumed == Resumed::whenTheLogoutWaits)
            markTurns::setWatcher([&] { saver.resume(); });
        // Up to its mark's write, which leaves out how long the disk takes to sync it.
        QElapsedTimer logout;
        qint64 logoutWrites = 0;
        markWrites::setWatcher([&] { logoutWrites = logout.elapsed(); });
        logout.start();
        const auto removal = set.remove();
        markTurns::setWatcher({});
        markWrites::setWatcher({});
        EXPECT_EQ(removal, Removal::noted);
        EXPECT_LT(logoutWrites, turnWait.count());
        if (resumed == Resumed::afterTheLogout) {
            // The customer signs in again after the logout, before the fresh mark lands.
            ASSERT_EQ(set.saveWithoutWaiting({"again", "again"}), Saving::asked);
            ASSERT_THAT(valuesOf(set), testing::Optional(ElementsAre("again", "again")));
            saver.resume();
        }

        EXPECT_EQ(saver.nextLine(), resumed == Resumed::whenTheLogoutWaits ? "asked" : "marked late");
        ASSERT_TRUE(saver.finish());
        const auto errors = saver.errors();
        // A late mark supersedes the sign-in made meanwhile too, and says so.
        EXPECT_EQ(valuesOf(set), std::nullopt) << errors.constData();
        if (resumed == Resumed::afterTheLogout)
            EXPECT_THAT(errors.toStdString(), HasSubstr("the fresh mark stands"));
    }
}

TEST(KeychainSetProcesses, ATicketTakenUnderAMarkThatCannotBeReadIsDroppedAfterALogoutThatSuchAMarkHides)
{
    sandbox::PrivateKeyring keyring;
    const KeychainSet set(pairName, pairMembers);
    enum class Again { writtenOverTheLogoutsMark, putInItsPlace };
    for (const auto again : {Again::writtenOverTheLogoutsMark, Again::putInItsPlace}) {
        SCOPED_TRACE(again == Again::putInItsPlace ? "put in its place" : "written over the logout's mark");
        // The same text both times, as a write cut short the same way leaves it.
        writeFile(markPath(), "removal");
        SetHost saver({u"set-save-later"_s});
        ASSERT_EQ(saver.nextLine(), "ticket");
        ASSERT_EQ(set.remove(), Removal::noted);
        ASSERT_EQ(valuesOf(set), std::nullopt);
        if (again == Again::putInItsPlace)
            QFile::remove(markPath());
        writeFile(markPath(), "removal");

        saver.tell("save");
        EXPECT_EQ(saver.nextLine(), "after removal");
        ASSERT_TRUE(saver.finish());
        EXPECT_EQ(valuesOf(set), std::nullopt);
    }
}

TEST(KeychainSetProcesses, SavesOfTwoProcessesAtOnceLeaveOneWholeSaveForEveryRead)
{
    sandbox::PrivateKeyring keyring;
    const KeychainSet set(pairName, pairMembers);
    // A save numbered by a clock a year ahead has both processes number theirs one above it, the same; and
    // they meet at each save so that both number it alike, and so that the first's item of one member is
    // written before the second's, and its item of the other after.
    saveAsEarlierVersion(QDateTime::currentMSecsSinceEpoch() + 365LL * 24 * 3600 * 1000, "ahead", "ahead");
    const QTemporaryDir meeting;
    ASSERT_TRUE(meeting.isValid());
    SetHost first({u"set-saves"_s, u"first"_s, u"30"_s, meeting.path()});
    SetHost second({u"set-saves"_s, u"second"_s, u"30"_s, meeting.path()});
    int reads = 0;
    while (first.isRunning() || second.isRunning() || reads == 0) {
        std::optional<QList<QByteArray>> values;
        try {
            values = valuesOf(set);
        } catch (const KeychainError& error) {
            FAIL() << "A read failed while the others saved: " << error.message.toStdString();
        }
        ASSERT_TRUE(values);
        ASSERT_EQ(values->at(0), values->at(1)) << "read " << reads;
        ++reads;
    }
    ASSERT_TRUE(first.finish());
    ASSERT_TRUE(second.finish());
    // Each save was made, also where the other process had removed the items that it replaces.
    EXPECT_THAT(first.errors().toStdString(), Not(HasSubstr("keychain")));
    EXPECT_THAT(second.errors().toStdString(), Not(HasSubstr("keychain")));
    EXPECT_THAT(first.errors().toStdString(), Not(HasSubstr("did not come")));
    EXPECT_THAT(second.errors().toStdString(), Not(HasSubstr("did not come")));
    const auto last = valuesOf(set);
    ASSERT_TRUE(last);
    EXPECT_THAT(*last,
                testing::AnyOf(ElementsAre("first-29", "first-29"), ElementsAre("second-29", "second-29")));
}

TEST(KeychainSetProcesses, AReadBesideOtherProcessesSavesFindsTheSignInThatStands)
{
    sandbox::PrivateKeyring keyring;
    const KeychainSet set(pairName, pairMembers);
    ASSERT_EQ(set.saveWithoutWaiting({"before", "before"}), Saving::asked);
    ASSERT_TRUE(valuesOf(set));
    // For a minute, the savers pausing now and then between saves and the readers between the listings of
    // the members, where a save that passes a read leaves a listing without a whole save.
    const auto seconds = u"60"_s;
    SetHost firstSaver({u"set-saves-for"_s, u"first"_s, seconds});
    SetHost secondSaver({u"set-saves-for"_s, u"second"_s, seconds});
    SetHost firstReader({u"set-reads-for"_s, seconds});
    SetHost secondReader({u"set-reads-for"_s, seconds});
    constexpr auto within = 120s;
    for (auto* reader : {&firstReader, &secondReader}) {
        const auto said = reader->nextLine(within);
        std::cout << "A reader beside two savers: " << said.constData() << '\n';
        EXPECT_THAT(said.toStdString(), testing::EndsWith(" read, 0 none, 0 failed"))
            << reader->errors().constData();
    }
    for (auto* reader : {&firstReader, &secondReader})
        EXPECT_TRUE(reader->finish());
    for (auto* saver : {&firstSaver, &secondSaver}) {
        const auto said = saver->nextLine(within);
        std::cout << "A saver: " << said.constData() << '\n';
        EXPECT_THAT(said.toStdString(), testing::StartsWith("saved "));
        EXPECT_TRUE(saver->finish());
        EXPECT_THAT(saver->errors().toStdString(), Not(HasSubstr("keychain")));
    }
    EXPECT_TRUE(valuesOf(set));
}

TEST(KeychainSetProcesses, AMarkThatCannotBeReachedHidesNoLogout)
{
    sandbox::PrivateKeyring keyring;
    const KeychainSet set(pairName, pairMembers);
    enum class Hidden { markADanglingLink, folderClosed };
    // The closed folder comes last, since a file system that lets the reader in all the same skips the test.
    for (const auto hidden : {Hidden::markADanglingLink, Hidden::folderClosed}) {
        SCOPED_TRACE(hidden == Hidden::folderClosed ? "a folder that may not be entered" : "a dangling link");
        QDir(markFolder()).removeRecursively();
        ASSERT_EQ(set.saveWithoutWaiting({"a", "b"}), Saving::asked);
        ASSERT_TRUE(valuesOf(set));
        // A logout whose mark is on the disk and whose items the keyring had not removed when it ended.
        writeFile(markPath(), "removal 0123456789abcdef\n");
        ASSERT_TRUE(keyringHoldsAny());

        QStringList reading{u"set-read"_s};
        if (hidden == Hidden::folderClosed) {
            QFile::setPermissions(markFolder(), {});
            reading.append(markFolder());
        } else {
            QFile::remove(markPath());
            QFile::link(markFolder() + u"/nowhere"_s, markPath());
        }
        // Read by a process that meets the folder's permissions even as root.
        SetHost reader(reading);
        const auto said = reader.nextLine();
        ASSERT_TRUE(reader.finish());
        QFile::setPermissions(markFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (said == "entered")
            GTEST_SKIP() << "The reader entered the folder that was closed to it, so its read cannot tell.";
        EXPECT_EQ(said.toStdString(), "none");
    }
}

TEST(KeychainSetProcesses, AMarkWriteCutShortLeavesNothingAndOneUnderWayIsLeftToFinish)
{
    sandbox::PrivateKeyring keyring;
    const KeychainSet set(pairName, pairMembers);
    enum class Writer { killed, stopped };
    for (const auto writer : {Writer::killed, Writer::stopped}) {
        SCOPED_TRACE(writer == Writer::killed ? "killed" : "stopped");
        SetHost host({u"set-logout"_s, writer == Writer::killed ? u"die"_s : u"stop"_s});
        ASSERT_EQ(host.nextLine(), "writing");
        if (writer == Writer::killed)
            ASSERT_TRUE(host.finish());
        else
            ASSERT_TRUE(host.waitUntilStopped());
        ASSERT_THAT(leftovers(), SizeIs(1));

        EXPECT_EQ(set.remove(), Removal::noted);
        if (writer == Writer::killed) {
            EXPECT_THAT(leftovers(), IsEmpty());
            continue;
        }
        EXPECT_THAT(leftovers(), SizeIs(1));
        host.resume();
        EXPECT_EQ(host.nextLine(), "noted");
        ASSERT_TRUE(host.finish());
        EXPECT_THAT(leftovers(), IsEmpty());
    }
}

TEST(KeychainSetProcesses, AProcessStoppedWhileItHoldsTheTurnHoldsUpNobodyForLongerThanTheBound)
{
    sandbox::PrivateKeyring keyring;
    const KeychainSet set(pairName, pairMembers);
    writeFile(markPath(), "");
    const auto underUnreadableMark = set.ticket();
    SetHost saver({u"set-save-fresh"_s, u"stop"_s});
    ASSERT_EQ(saver.nextLine(), "writing");
    ASSERT_TRUE(saver.waitUntilStopped());

    // A save that is to mark afresh gives up, and a logout that waits beside it writes its mark all the same:
    // the save's going past the holder does not start the logout's wait anew. The logout's first look at the
    // turn is held until the save has gone past, so that its next look finds the save's note.
    using Clock = std::chrono::steady_clock;
    const auto logoutThread = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Clock::time_point> saveWaitsFrom;
    std::optional<Clock::time_point> saveGaveUp;
    bool isLogoutHeld = true;
    markTurns::setWatcher([&] {
        std::unique_lock lock(mutex);
        if (std::this_thread::get_id() != logoutThread) {
            if (!saveWaitsFrom)
                saveWaitsFrom = Clock::now();
            changed.notify_all();
        } else if (isLogoutHeld) {
            isLogoutHeld = false;
            changed.wait_for(lock, 30s, [&] { return saveGaveUp.has_value(); });
        }
    });
    Clock::time_point logoutWrites;
    markWrites::setWatcher([&] { logoutWrites = Clock::now(); });
    Saving saving{};
    std::thread besideTheLogout([&] {
        const auto answer = set.saveWithoutWaiting({"mine", "mine"}, underUnreadableMark);
        const std::scoped_lock lock(mutex);
        saving = answer;
        saveGaveUp = Clock::now();
        changed.notify_all();
    });
    bool isSaveWaiting = false;
    {
        std::unique_lock lock(mutex);
        isSaveWaiting = changed.wait_for(lock, 30s, [&] { return saveWaitsFrom.has_value(); });
    }
    const auto logoutFrom = Clock::now();
    const auto removal = set.remove();
    besideTheLogout.join();
    markTurns::setWatcher({});
    markWrites::setWatcher({});
    ASSERT_TRUE(isSaveWaiting);
    ASSERT_TRUE(saveGaveUp);
    // Each waits the bound from its own first look at the turn, so the logout writes about as long after the
    // save gave up as it began to wait after it. A wait begun anew would add most of a bound.
    const auto gap = logoutFrom - *saveWaitsFrom;
    const auto ms = [](auto duration) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(duration);
    };
    EXPECT_LT(logoutWrites - *saveGaveUp, gap + MarkTurn::bound / 2)
        << "the logout wrote " << ms(logoutWrites - *saveGaveUp).count()
        << " ms after the save gave up, and began " << ms(gap).count() << " ms after it";
    EXPECT_LT(*saveGaveUp - *saveWaitsFrom, turnWait);
    EXPECT_EQ(saving, Saving::markNotRenewed);
    EXPECT_EQ(removal, Removal::noted);
    EXPECT_EQ(set.saveWithoutWaiting({"after", "after"}), Saving::asked);
    EXPECT_THAT(valuesOf(set), testing::Optional(ElementsAre("after", "after")));

    // The stopped process's sign-in left before the logout, and does not come back with its late mark.
    saver.resume();
    EXPECT_EQ(saver.nextLine(), "marked late");
    ASSERT_TRUE(saver.finish());
    EXPECT_EQ(valuesOf(set), std::nullopt);
}

} // namespace kivo::test
