// A host that prints one report, for the tests that need a process to begin or to end.
//
//     FingerprintHost <folder of Info.plist> [--exit-early]
//
// With --exit-early the report's thread is held at its first metric until the application and the static
// objects are gone, and has to do the rest of its work then.

#include "Fingerprint/FPSDKFactory.h"
#include "Platform/Async/Scope.h"
#include "Platform/Bundle/Bundle.h"

#include <QApplication>

#include <atomic>
#include <cstdio>
#include <cstdlib>

using namespace kivo;

namespace {

enum class Stage { starting, held, exiting, done };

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
    if (arguments.contains(u"--exit-early")) {
        configuration->metricPatches[FPMetric::deviceName] = std::make_shared<Hold>();
        configuration->externalParameters = {std::make_shared<LastStep>()};
    }

    const auto provider = FPSDKFactory::createWithConfiguration(configuration);
    const auto scope = Scope::begin();
    bool isPrinted = false;
    startTask([&]() -> Task<> {
        std::puts((co_await provider->report(FPReportType::full)).toUtf8().constData());
        isPrinted = true;
    });
    while (!isPrinted && stage != Stage::held)
        QApplication::processEvents();

    scope->leave();
    QApplication::processEvents();
}
