#include "KivoSdk/Public/Kivo.h"
#include "KivoSdk/Resources/Settings.h"
#include "Platform/Keychain/WriteWatch.h"
#include "Tests/Support/HostApp.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

namespace {

/// Has the launch tell each write to the keyring on its output before it is sent, and wait for a line on
/// its input first: so that a test can stop the keyring, or end the launch, at that very write.
void pauseAtEveryKeyringWrite()
{
    kivo::keychainWrites::setWatcher([count = std::make_shared<std::atomic<int>>(0)](auto moment) {
        if (moment != kivo::keychainWrites::Moment::before)
            return;
        std::printf("write %d\n", ++*count);
        std::fflush(stdout);
        std::string line;
        std::getline(std::cin, line);
    });
}

/// Has the file system refuse every write of this process from now on, as a full disk does.
void refuseFileWrites()
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace

/// The tests' shop, started anew: it begins to pay one order, and runs until it is ended.
/// Its arguments are the settings, the API key, the invoice, the order's number and the merchant's login,
/// and then what the launch does: "pay" (the default), "pay-pausing-at-writes", which pays and pauses at
/// each write to the keyring, "logout", which logs the customer out, says so and then quits after the
/// milliseconds that the next argument gives, or runs on without one, "logout-and-die", which logs the
/// customer out, says so and is killed the next moment, or "logout-on-another-thread", which logs the
/// customer out on a thread of its own and ends before the application has had another turn. With
/// KIVO_TEST_FULL_DISK set, the file system refuses the logout's writes.
int main(int argc, char** argv)
{
    using namespace kivo;
    using namespace Qt::StringLiterals;

    const QApplication application(argc, argv);
    const auto arguments = QApplication::arguments();
    test::HostApp::install();
    Settings::install(Settings::parse(arguments.at(1).toUtf8()));
    const auto action = arguments.value(6, u"pay"_s);

    QWidget window;
    window.show();
    Kivo::setup({});
    if (action == u"logout" || action == u"logout-and-die") {
        if (qEnvironmentVariableIsSet("KIVO_TEST_FULL_DISK"))
            refuseFileWrites();
        Kivo::logout();
        std::puts("logged out");
        std::fflush(stdout);
        if (action == u"logout-and-die")
            std::raise(SIGKILL);
        if (arguments.size() > 7)
            QTimer::singleShot(arguments.at(7).toInt(), &application, &QApplication::quit);
        return QApplication::exec();
    }

    if (action == u"logout-on-another-thread") {
        std::thread(&Kivo::logout).join();
        return 0;
    }

    if (action == u"pay-pausing-at-writes")
        pauseAtEveryKeyringWrite();
    Kivo::pay(&window, KivoMethod::default_(),
              {arguments.at(2), arguments.at(3), arguments.at(4), arguments.at(5),
               test::HostApp::returnUrl.toString(), std::nullopt},
              [](auto&&...) { QApplication::quit(); });
    return QApplication::exec();
}
