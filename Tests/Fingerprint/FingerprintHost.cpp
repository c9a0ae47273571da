// A host that prints one report, for the tests that need a process to begin or to end.
//
//     FingerprintHost <folder of Info.plist> [--exit-early | --exit-after <milliseconds>]
//
// Either option first makes a report that it does not print, so that whatever the reports share exists at
// the exit, as in an application that has paid before. With --exit-early the next report's thread is held
// at its first metric until the application and the static objects are gone, and has to do the rest of its
// work then. With --exit-after `main` returns that many milliseconds after the next report has begun,
// whether it has finished or not, and the process's last step at its exit waits for the report's end, as
// the exit of a host that has more to tear down takes a while.

#include "Fingerprint/FPSDKFactory.h"
#include "Platform/Async/Scope.h"
#include "Platform/Bundle/Bundle.h"

#include <QApplication>
#include <QElapsedTimer>

#include <atomic>
#include <cstdio>
#include <cstdlib>

using namespace kivo;

namespace {

enum class Stage { starting, running, held, exiting, done };

constinit std::atomic<Stage> stage = Stage::starting;

void enter(Stage next)
{
    stage = next;
    stage.notify_all();
}

struct Hold final : FPMetricPatch {
    FPValue getPatchedValue(const FPValue& current, FPMetricResolver&) const override
    {
        enter(Stage::held);
        stage.wait(Stage::held);
        return current;
    }
};

struct LastStep final : FPExternalParameter {
    FPValue getExternalValue() const override
    {
        enter(Stage::done);
        return {};
    }
};

void letTheReportFinish()
{
    if (stage == Stage::running)
        stage.wait(Stage::running);
    if (stage != Stage::held)
        return;
    enter(Stage::exiting);
    stage.wait(Stage::exiting);
    std::puts("finished after the application");
}

} // namespace

int main(int argc, char** argv)
{
    std::atexit(letTheReportFinish);

    const QApplication application(argc, argv);
    const auto arguments = QApplication::arguments();
    Bundle::setMainPath(arguments.value(1));

    const auto configuration = std::make_shared<FPConfiguration>(FPConfiguration{.useRSAAppkey = true});
    const auto provider = FPSDKFactory::createWithConfiguration(configuration);
    const auto scope = Scope::begin();
    bool isMade = false;
    const auto startReport = [&](bool isPrinted) {
        isMade = false;
        startTask([&, isPrinted]() -> Task<> {
            const auto report = co_await provider->report(FPReportType::full);
            if (isPrinted)
                std::puts(report.toUtf8().constData());
            isMade = true;
        });
    };

    const auto exitAfter = arguments.indexOf(u"--exit-after");
    const bool exitsEarly = arguments.contains(u"--exit-early");
    if (exitsEarly || exitAfter > 0) {
        startReport(false);
        while (!isMade)
            QApplication::processEvents();
    }
    if (exitsEarly)
        configuration->metricPatches[FPMetric::deviceName] = std::make_shared<Hold>();
    if (exitsEarly || exitAfter > 0)
        configuration->externalParameters = {std::make_shared<LastStep>()};
    if (exitAfter > 0)
        enter(Stage::running);
    startReport(true);

    QElapsedTimer clock;
    clock.start();
    const auto isOver = [&] {
        if (exitAfter > 0)
            return clock.hasExpired(arguments.value(exitAfter + 1).toInt());
        return isMade || stage == Stage::held;
    };
    while (!isOver())
        QApplication::processEvents();

    scope->leave();
    QApplication::processEvents();
}
