/*
 * Sets up a merchant's application on disk and in the process, and reruns a test in a child
 * process when it needs one to itself. The bundle folder is made under the current home, so the
 * home must be set before install(). An environment variable tells the launches apart: the parent
 * sets it and judges the child by its exit code and its count of passed tests, while the child
 * finds it set and goes on with the test's body.
 */
#include "Tests/Support/HostApp.h"

#include "Platform/Bundle/Bundle.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSaveFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace Qt::StringLiterals;

namespace kivo::test {

namespace {

struct Application {
    // QApplication keeps a reference to argc, so the address of the caller's variable is held, not
    // its value. It must outlive each application made from it.
    int* argc = nullptr;
    char** argv = nullptr;
    std::unique_ptr<QApplication> application;
};

Application& application()
{
    static Application application;
    return application;
}

} // namespace

void HostApp::install()
{
    const auto folder = QDir::home().filePath(u"app"_s);
    const auto resources = u"/KivoSdkResourcesBundle"_s;
    QDir().mkpath(folder);
    // link() does not overwrite, so a second install in the same home keeps the link that is
    // there.
    QFile::link(QCoreApplication::applicationDirPath() + resources, folder + resources);
    Bundle::setMainPath(folder);

    setInfo(uR"(
        <key>CFBundleIdentifier</key><string>%1</string>
        <key>CFBundleName</key><string>%2</string>
        <key>CFBundleShortVersionString</key><string>3.2.0</string>
        <key>CFBundleVersion</key><string>145</string>
        <key>AppIdentifierPrefix</key><string>TESTTEAM.</string>
        <key>NSAppTransportSecurity</key><dict><key>NSAllowsArbitraryLoads</key><true/></dict>
        <key>NSLocationWhenInUseUsageDescription</key><string>To keep payments safe</string>
        <key>CFBundleURLTypes</key>
        <array><dict><key>CFBundleURLSchemes</key><array><string>testshop</string></array></dict></array>
    )"_s.arg(identifier, name));
}

void HostApp::setInfo(const QString& entries)
{
    // The text goes to a temporary file that commit() renames, so Info.plist is never seen half
    // written.
    QSaveFile file(Bundle::main().path() + u"/Info.plist"_s);
    file.open(QIODevice::WriteOnly);
    file.write(uR"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>%1</dict></plist>)"_s
                   .arg(entries)
                   .toUtf8());
    file.commit();
}

std::optional<HostApp::Launch> HostApp::launchAgain(const QString& variable)
{
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(variable, u"1"_s);
    QProcess launch;
    launch.setProcessEnvironment(environment);
    launch.start(QCoreApplication::applicationFilePath(),
                 {u"--gtest_filter=%1.%2"_s.arg(QString::fromUtf8(test->test_suite_name()),
                                                QString::fromUtf8(test->name()))});
    // After the minute the result is empty, and the destructor of `launch` kills the child.
    if (!launch.waitForFinished(60'000))
        return std::nullopt;
    return Launch{.exitCode = launch.exitCode(),
                  .output = launch.readAllStandardOutput(),
                  .errors = launch.readAllStandardError()};
}

bool HostApp::runsAlone()
{
    const auto variable = u"KIVO_TEST_ALONE"_s;
    // A run already narrowed to one test has the process to itself and needs no child.
    if (qEnvironmentVariableIsSet(variable.toLatin1())
        || testing::UnitTest::GetInstance()->test_to_run_count() == 1)
        return true;

    expectToPassInLaunch(variable, 1);
    return false;
}

bool HostApp::runsInApplicationsAnew()
{
    if (qEnvironmentVariableIsSet(applicationsAnewVariable))
        return true;
    // `main` runs the tests once per application under this variable, hence two passes.
    expectToPassInLaunch(QString::fromLatin1(applicationsAnewVariable), 2);
    return false;
}

void HostApp::makeApplication(int& argc, char** argv)
{
    auto& made = application();
    made.argc = &argc;
    made.argv = argv;
    // The new application is constructed before the assignment would delete an old one, and Qt
    // allows one at a time, so destroyApplication() has to come first.
    made.application = std::make_unique<QApplication>(argc, argv);
}

void HostApp::destroyApplication()
{
    application().application.reset();
}

void HostApp::leaveApplicationToTheProcess()
{
    (void)application().application.release();
}

void HostApp::leaveEventLoop()
{
    // The timer fires only once exec() runs; a quit() called before that would not end the loop.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QApplication::exec();
}

namespace {

constinit std::atomic<bool> destroyedUnderWay = false;

} // namespace

void HostApp::makeApplicationAnew()
{
    // Never reset, so the leak check stays off for the rest of the process.
    destroyedUnderWay = true;
    destroyApplication();
    makeApplication(*application().argc, application().argv);
}

bool HostApp::hasDestroyedApplicationUnderWay()
{
    return destroyedUnderWay;
}

void HostApp::expectToPassInLaunch(const QString& variable, qsizetype times)
{
    const auto launch = launchAgain(variable);
    EXPECT_TRUE(launch) << "The launch of the test did not end";
    if (launch) {
        EXPECT_EQ(launch->exitCode, 0) << launch->output.toStdString() << launch->errors.toStdString();
        // A skipped test also exits with 0, so the lines of passed tests are counted too.
        EXPECT_EQ(launch->output.count("[       OK ] "), times) << launch->output.toStdString();
    }
}

} // namespace kivo::test
