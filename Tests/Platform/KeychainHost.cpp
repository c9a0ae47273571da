// A host that saves without waiting and then quits, for the tests of what its quitting waits for.
//
//     KeychainHost two-applications | exit | slow-pair
//
// two-applications makes one application after the other, saves in each, and ends at once after the second:
// only that application's own end may wait for its save. exit saves and calls exit() while the application
// lives. slow-pair saves two items as one, each write taking 900 ms, and returns from main.

#include "Platform/Keychain/Keychain.h"
#include "Platform/Keychain/WriteWatch.h"

#include <QCoreApplication>

#include <cstdlib>
#include <thread>

using namespace Qt::StringLiterals;
using namespace kivo;

namespace {

const KeychainQuery idItem{.service = u"shop"_s, .account = u"cookieId"_s, .accessGroup = u"TEAM.shop"_s};
const KeychainQuery dataItem{.service = u"shop"_s, .account = u"cookieData"_s, .accessGroup = u"TEAM.shop"_s};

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
    return 2;
}
