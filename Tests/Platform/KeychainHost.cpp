// A host that saves without waiting and then quits, for the tests of what its quitting waits for, and that
// saves and removes a set of items beside the tests' own process.
//
//     KeychainHost two-applications | exit | slow-pair
//     KeychainHost set-save-fresh <bundle> slow <ms> | stop
//     KeychainHost set-save-later <bundle>
//     KeychainHost set-logout <bundle> die | stop
//     KeychainHost set-saves <bundle> first | second <count> <meeting folder>
//     KeychainHost set-saves-for <bundle> <value> <seconds>
//     KeychainHost set-reads-for <bundle> <seconds>
//     KeychainHost set-read <bundle> [<folder>]
//
// two-applications makes one application after the other, saves in each, and ends at once after the second:
// only that application's own end may wait for its save. exit saves and calls exit() while the application
// lives. slow-pair saves two items as one, each write taking 900 ms, and returns from main.
//
// The set-… calls play the application whose bundle is at <bundle>, as the tests' own process does, use the
// set "pair" of its items shop/one and shop/two, and say "writing" once they are in
// the middle of writing the set's mark. set-save-fresh takes a ticket and saves "fresh" in both items with
// it, its mark's write taking that long or stopping the process there; it says what became of the save.
// set-save-later takes a ticket, says "ticket", and once it reads a line saves "late" in both items with it
// and says what became of the save.
// set-logout removes the set, dying or stopping in the middle of writing the mark, and says how sure the
// removal is. set-saves saves "first-<n>" or "second-<n>" in both items, <count> times one after the
// other, and meets the other host through files in <meeting folder> at each save, so that both number it
// alike and their writes of the keyring go: the first's of shop/one, the second's of both, the first's of
// shop/two. set-saves-for saves "<value>-<n>" for that long, pausing now and then between saves, and says
// "saved <n>"; set-reads-for reads the set for that long, pausing now and then in the middle of a read, and
// says "<reads> read, <n> none, <n> failed". set-read says the values that a read of the set finds, or
// "none", with the permissions of files and folders biting as they do for every user but root; with <folder>
// it says "entered" instead when it can still enter that folder.

#include "Platform/Bundle/Bundle.h"
#include "Platform/Keychain/Keychain.h"
#include "Platform/Keychain/KeychainSet.h"
#include "Platform/Keychain/WriteWatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

using namespace Qt::StringLiterals;
using namespace kivo;

namespace {

const KeychainQuery idItem{.service = u"shop"_s, .account = u"cookieId"_s, .accessGroup = u"TEAM.shop"_s};
const KeychainQuery dataItem{.service = u"shop"_s, .account = u"cookieData"_s, .accessGroup = u"TEAM.shop"_s};

KeychainSet pairSet()
{
    return {u"pair"_s,
            {{.service = u"shop"_s, .account = u"one"_s}, {.service = u"shop"_s, .account = u"two"_s}}};
}

void say(const QByteArray& text)
{
    std::printf("%s\n", text.constData());
    std::fflush(stdout);
}

/// Says "writing" in the middle of each write of the mark, and then does `then`.
void onMarkWrite(std::function<void()> then)
{
    markWrites::setWatcher([then = std::move(then)] {
        say("writing");
        then();
    });
}

/// Gives up for good what lets root past the permissions of files and folders, or says why it cannot.
bool meetPermissions()
{
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct capabilities[2]{};
    if (syscall(SYS_capget, &header, capabilities) != 0) {
        std::printf("capget failed: %s\n", std::strerror(errno));
        return false;
    }
    constexpr auto overrides = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH);
    capabilities[0].effective &= ~overrides;
    capabilities[0].permitted &= ~overrides;
    capabilities[0].inheritable &= ~overrides;
    if (syscall(SYS_capset, &header, capabilities) != 0) {
        std::printf("capset failed: %s\n", std::strerror(errno));
        return false;
    }
    return true;
}

/// Now and then, a pause of 30 to 80 ms, in which another process's save may pass.
void pauseNowAndThen()
{
    if (QRandomGenerator::global()->bounded(4) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(QRandomGenerator::global()->bounded(30, 81)));
}

/// Hosts that meet at files in one folder: each leaves one when it gets somewhere, and waits for the
/// other's.
class Meeting final {
public:
    Meeting(const QString& folder, const QByteArray& role)
        : m_folder(folder)
        , m_role(role)
        , m_other(role == "first" ? "second" : "first")
    {
    }

    void arrive(int save, const char* where) const
    {
        QFile(fileOf(m_role, save, where)).open(QIODevice::WriteOnly);
    }

    /// Ends the process when the other does not come, which the test then tells.
    void awaitOther(int save, const char* where) const
    {
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(fileOf(m_other, save, where))) {
            if (waited.elapsed() > 30'000) {
                std::fprintf(stderr, "The other host did not come to %s of save %d.\n", where, save);
                std::_Exit(1);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    QString fileOf(const QByteArray& role, int save, const char* where) const
    {
        return m_folder + u'/' + QString::fromLatin1(role) + u'-' + QString::number(save) + u'-'
               + QString::fromLatin1(where);
    }

    QString m_folder;
    QByteArray m_role;
    QByteArray m_other;
};

const char* nameOf(KeychainSet::Saving saving)
{
    switch (saving) {
    case KeychainSet::Saving::asked:
        return "asked";
    case KeychainSet::Saving::afterRemoval:
        return "after removal";
    case KeychainSet::Saving::markUnreadable:
        return "mark unreadable";
    case KeychainSet::Saving::markNotRenewed:
        return "mark not renewed";
    case KeychainSet::Saving::markedLate:
        return "marked late";
    }
    return "?";
}

const char* nameOf(KeychainSet::Removal removal)
{
    switch (removal) {
    case KeychainSet::Removal::noted:
        return "noted";
    case KeychainSet::Removal::madeInKeyring:
        return "made in keyring";
    case KeychainSet::Removal::unsure:
        return "unsure";
    }
    return "?";
}

/// Saves "<role>-<n>" <count> times, meeting the other host at each save as the header says.
void saveAlike(const KeychainSet& set, const Meeting& meeting, const QByteArray& role, int count)
{
    const bool isFirst = role == "first";
    // The writes of the present save so far: the first two are the members', in their order.
    std::atomic<int> save = 0;
    std::atomic<int> writes = 0;
    keychainWrites::setWatcher([&](keychainWrites::Moment moment) {
        const int write = moment == keychainWrites::Moment::before ? writes.load() : writes++;
        if (moment == keychainWrites::Moment::before && write == 0) {
            // Both have looked at the keyring by now, and so number the save alike.
            meeting.arrive(save, "listed");
            meeting.awaitOther(save, "listed");
            if (!isFirst)
                meeting.awaitOther(save, "one");
        } else if (moment == keychainWrites::Moment::before && write == 1 && isFirst) {
            meeting.awaitOther(save, "both");
        } else if (moment == keychainWrites::Moment::after && write == 0 && isFirst) {
            meeting.arrive(save, "one");
        } else if (moment == keychainWrites::Moment::after && write == 1 && !isFirst) {
            meeting.arrive(save, "both");
        }
    });
    for (int index = 0; index < count; ++index) {
        save = index;
        writes = 0;
        const auto value = role + '-' + QByteArray::number(index);
        set.saveWithoutWaiting({value, value});
        // Each save is made before the next, which would otherwise take its place in the queue.
        set.read();
    }
}

int useSet(const QByteArray& how, const QList<QByteArray>& arguments)
{
    const auto set = pairSet();
    const auto argument = arguments.value(0);
    const auto count = arguments.value(1);
    if (how == "set-save-fresh") {
        const auto ticket = set.ticket();
        const int delay = count.toInt();
        onMarkWrite([&] {
            if (argument == "stop")
                std::raise(SIGSTOP);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        });
        say(nameOf(set.saveWithoutWaiting({"fresh", "fresh"}, ticket)));
        return 0;
    }
    if (how == "set-save-later") {
        const auto ticket = set.ticket();
        say("ticket");
        char line[16];
        if (std::fgets(line, sizeof line, stdin) == nullptr)
            return 1;
        say(nameOf(set.saveWithoutWaiting({"late", "late"}, ticket)));
        return 0;
    }
    if (how == "set-logout") {
        onMarkWrite([&] { std::raise(argument == "die" ? SIGKILL : SIGSTOP); });
        say(nameOf(set.remove()));
        return 0;
    }
    if (how == "set-read") {
        if (!meetPermissions())
            return 1;
        if (const auto folder = QFile::encodeName(QString::fromLocal8Bit(argument)); !folder.isEmpty()) {
            if (const int entered = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                entered >= 0) {
                close(entered);
                say("entered");
                return 0;
            }
        }
        const auto save = set.read();
        say(save ? save->values.join(' ').constData() : "none");
        return 0;
    }
    if (how == "set-saves") {
        saveAlike(set, Meeting(QString::fromLocal8Bit(arguments.value(2)), argument), argument,
                  count.toInt());
        return 0;
    }
    if (how == "set-saves-for") {
        QElapsedTimer elapsed;
        elapsed.start();
        int saves = 0;
        for (; elapsed.elapsed() < count.toLongLong() * 1000; ++saves) {
            const auto value = argument + '-' + QByteArray::number(saves);
            set.saveWithoutWaiting({value, value});
            set.read();
            pauseNowAndThen();
        }
        say("saved " + QByteArray::number(saves));
        return 0;
    }
    if (how == "set-reads-for") {
        // Between the listings of the members, where a save that passes the read leaves it no whole one.
        keychainReads::setWatcher([](std::size_t) { pauseNowAndThen(); });
        QElapsedTimer elapsed;
        elapsed.start();
        int reads = 0;
        int nones = 0;
        int failures = 0;
        for (; elapsed.elapsed() < argument.toLongLong() * 1000; ++reads) {
            try {
                nones += set.read() ? 0 : 1;
            } catch (const KeychainError& error) {
                std::fprintf(stderr, "%s\n", error.reason().toLocal8Bit().constData());
                ++failures;
            }
        }
        say(QByteArray::number(reads) + " read, " + QByteArray::number(nones) + " none, "
            + QByteArray::number(failures) + " failed");
        return 0;
    }
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray how = argc > 1 ? argv[1] : "";
    if (how == "two-applications") {
        for (const auto* value : {"first", "second"}) {
            const QCoreApplication application(argc, argv);
            Keychain().saveWithoutWaiting(idItem, value);
        }
        std::_Exit(0);
    }

    const QCoreApplication application(argc, argv);
    if (how == "exit") {
        Keychain().saveWithoutWaiting(idItem, "exited");
        std::exit(0);
    }
    if (how == "slow-pair") {
        keychainWrites::setWatcher([](keychainWrites::Moment moment) {
            if (moment == keychainWrites::Moment::before)
                std::this_thread::sleep_for(std::chrono::milliseconds(900));
        });
        Keychain().saveWithoutWaiting({{.query = idItem, .data = "new"}, {.query = dataItem, .data = "new"}});
        return 0;
    }
    if (how.startsWith("set-") && argc > 2) {
        Bundle::setMainPath(QString::fromLocal8Bit(argv[2]));
        QList<QByteArray> arguments;
        for (int index = 3; index < argc; ++index)
            arguments.append(argv[index]);
        return useSet(how, arguments);
    }
    return 2;
}
