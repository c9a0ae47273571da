#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kivo::test {

/// The merchant's application that the test program plays: a folder in the test's home with an Info.plist
/// that meets every requirement, and with the resource bundle beside it.
struct HostApp {
    static constexpr QStringView identifier = u"org.example.testshop";
    static constexpr QStringView name = u"Test Shop";
    static constexpr QStringView returnUrl = u"testshop://kivo";

    static void install();

    /// Replaces Info.plist. `entries` is the XML inside its top-level dictionary.
    static void setInfo(const QString& entries);

    /// What another launch of the application did.
    struct Launch {
        int exitCode = -1;
        QByteArray output;
        QByteArray errors;
    };
    /// Runs the test that runs now once more, as another launch of the application: in a process of its own
    /// that has `variable` set, so that the test can tell which launch it is in. Nothing when that process
    /// has not ended within a minute.
    static std::optional<Launch> launchAgain(const QString& variable);
    /// For a test that needs a process in which no other test has run, such as one about the web engine's
    /// start, which a process goes through once. True when the test runs in such a process. Otherwise it runs
    /// once more alone, as another launch whose failures count as its own, and this is false.
    [[nodiscard]] static bool runsAlone();
    /// Set for a launch that runs its tests in one application and then again in a new one.
    static constexpr const char* applicationsAnewVariable = "KIVO_TEST_APPLICATIONS_ANEW";
    /// True in such a launch. Otherwise the test runs once more in one, whose failures count as its own, and
    /// this is false.
    [[nodiscard]] static bool runsInApplicationsAnew();

    /// The application in which the tests run, which the host's `main` makes.
    static void makeApplication(int& argc, char** argv);
    static void destroyApplication();
    /// Lets go of the application without destroying it, so that an exit of the process finds it alive, as
    /// it finds that of a host whose application is on the stack of `main` or is never deleted.
    static void leaveApplicationToTheProcess();
    /// Leaves the event loop, as a host that quits does: it runs the loop until its quit has closed the
    /// windows and the loop has ended.
    static void leaveEventLoop();
    /// Destroys the application in which the test runs, at once, and makes the next one, in which the test
    /// goes on as a host that makes its application anew.
    static void makeApplicationAnew();
    /// Whether a test has destroyed an application under way. The flows that waited for its events are never
    /// resumed, so what they hold is never freed.
    static bool hasDestroyedApplicationUnderWay();

private:
    /// Expects the test, run once more in a launch that has `variable` set, to pass there `times` times.
    static void expectToPassInLaunch(const QString& variable, qsizetype times);
};

} // namespace kivo::test
