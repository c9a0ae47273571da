#include "Platform/Async/Scope.h"
#include "Platform/Time/Clock.h"
#include "Sandbox/Customer/PageSight.h"
#include "Tests/Support/Awaiting.h"
#include "Tests/Support/HostApp.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

constexpr auto homeVariable = "KIVO_TEST_HOME";

void moveHome(const QString& home)
{
    for (const char* variable : {"HOME", "XDG_RUNTIME_DIR", homeVariable})
        qputenv(variable, QFile::encodeName(home));
}

/// Keeps a test away from the settings, keyring, buses and display of whoever runs it.
void isolate(const QString& home)
{
    moveHome(home);
    for (const char* variable : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CURRENT_DESKTOP",
                                 "QT_QPA_PLATFORMTHEME", "http_proxy", "https_proxy", "all_proxy"})
        qunsetenv(variable);

    const auto nowhere = QFile::encodeName(home) + "/nowhere";
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + nowhere);
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + nowhere);
    qputenv("PULSE_SERVER", "unix:" + nowhere);
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("KIVO_TEST_PLATFORM", "offscreen").toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
}

/// Each test plays a host that has just been installed, whichever tests ran before it in the process: it
/// gets a home of its own, where it finds only what it makes and where a check of the files finds only what
/// it wrote, and a clock that follows real time. The homes stay until the process ends, because the SDK
/// keeps the place of its resource bundle, which the first test's home holds.
class FreshSurroundings final : public testing::EmptyTestEventListener {
public:
    explicit FreshSurroundings(QString root)
        : m_root(std::move(root))
    {
    }

    void OnTestStart(const testing::TestInfo&) override
    {
        const auto home = u"%1/test%2"_s.arg(m_root).arg(++m_started);
        // It is the runtime folder too, which only its owner may enter.
        QDir().mkdir(home, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        moveHome(home);
        kivo::test::HostApp::install();
        kivo::Clock::instance().followRealTime();
    }

private:
    QString m_root;
    int m_started = 0;
};

} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    // A test that starts this program again, to play a restarted host, hands its surroundings on.
    const bool isAnotherLaunch = qEnvironmentVariableIsSet(homeVariable);
    if (!isAnotherLaunch)
        isolate(home.path());
    kivo::sandbox::prepareWebEngine();

    testing::InitGoogleMock(&argc, argv);
    if (!isAnotherLaunch)
        testing::UnitTest::GetInstance()->listeners().Append(new FreshSurroundings(home.path()));
    // A test that plays a host which makes its application anew runs in each of two applications in turn.
    const int applications = qEnvironmentVariableIsSet(kivo::test::HostApp::applicationsAnewVariable) ? 2 : 1;
    int status = 0;
    for (int made = 1; made <= applications; ++made) {
        kivo::test::HostApp::makeApplication(argc, argv);
        kivo::test::HostApp::install();
        status |= RUN_ALL_TESTS();
        if (made == applications) {
            // Flows that a test left waiting unwind now, so that they do not count as leaks. That includes
            // work that outlives its payment on purpose, such as a last report to a gateway that a test left
            // hanging.
            kivo::Scope::begin()->leave();
            kivo::Scope::unbounded()->end();
            kivo::test::drainEvents();
        }
        kivo::test::HostApp::destroyApplication();
    }
    return status;
}
