// A host that saves without waiting and then quits, for the tests of what its quitting waits for, and that
// saves and removes a set of items beside the tests' own process.
//
//     KeychainHost two-applications | exit | slow-pair
//     KeychainHost set-save-fresh <bundle> slow <ms> | stop
//     KeychainHost set-save-later <bundle>
//     KeychainHost set-logout <bundle> die | stop
//     KeychainHost set-saves <bundle> <value> <count>
//     KeychainHost set-read <bundle>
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
// removal is. set-saves saves "<value>-<n>" in both items, <count> times one after the other, each write of
// the keyring a little late so that saves of two processes meet. set-read says the values that a read of the
// set finds, or "none", with the permissions of files and folders biting as they do for every user but root.

#include "Platform/Bundle/Bundle.h"
#include "Platform/Keychain/Keychain.h"
#include "Platform/Keychain/KeychainSet.h"
#include "Platform/Keychain/WriteWatch.h"

#include <QCoreApplication>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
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

void say(const char* text)
{
    std::printf("%s\n", text);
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

/// Gives up for good what lets root past the permissions of files and folders.
void meetPermissions()
{
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct capabilities[2]{};
    syscall(SYS_capget, &header, capabilities);
    constexpr auto overrides = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH);
    capabilities[0].effective &= ~overrides;
    capabilities[0].permitted &= ~overrides;
    capabilities[0].inheritable &= ~overrides;
    syscall(SYS_capset, &header, capabilities);
}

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

int useSet(const QByteArray& how, const QByteArray& argument, const QByteArray& count)
{
    const auto set = pairSet();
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
        meetPermissions();
        const auto save = set.read();
        say(save ? save->values.join(' ').constData() : "none");
        return 0;
    }
    if (how == "set-saves") {
        keychainWrites::setWatcher([](keychainWrites::Moment moment) {
            if (moment == keychainWrites::Moment::before)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        });
        for (int index = 0; index < count.toInt(); ++index) {
            const auto value = argument + '-' + QByteArray::number(index);
            set.saveWithoutWaiting({value, value});
            // Each save is made before the next, which would otherwise take its place in the queue.
            set.read();
        }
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
        return useSet(how, argc > 3 ? argv[3] : "", argc > 4 ? argv[4] : "");
    }
    return 2;
}
