// Plays card payments in the example shop against the sandbox bank, under a real display, and prints what it
// measured beside each baseline. scripts/bench runs it; see there for the figures.

#include "Benchmarks/Payment/Measures.h"
#include "Benchmarks/Support/FrameApplication.h"
#include "Benchmarks/Support/Memory.h"
#include "Benchmarks/Support/PlainWindow.h"
#include "Sandbox/Customer/PageSight.h"

#include <cstdio>

namespace kivo::bench {

// Gives the peak memory of a process that shows only the plain window. The sandbox world is built
// here as well, so what it occupies counts towards this baseline.
int measureBareWindow()
{
    sandbox::World world(u"exampleshop://kivo"_qs);
    PlainWindow window;
    bool hasPainted = false;
    // Set before the window is shown, so that the first frame cannot pass unheard.
    frameApplication().onFrame = [&](const Frame&) { hasPainted = true; };
    window.show();
    world.customer.waitUntil(u"the plain window to paint"_qs, [&] { return hasPainted; });
    // The peak goes on counting for half a second after the first frame, which takes in work that
    // the first paint leaves for later.
    pause(world, std::chrono::milliseconds(500));
    std::printf("bare_peak_kb=%ld\n", peakResidentKilobytes());
    return 0;
}

} // namespace kivo::bench

// The try block spans the whole body, so an exception from any measure ends as its message on
// stderr and exit code 1. An unknown or missing figure gives 2.
int main(int argc, char** argv)
try {
    using namespace kivo::bench;
    FrameApplication application(argc, argv);
    kivo::sandbox::prepareWebEngine();

    const auto arguments = QCoreApplication::arguments();
    // Without an argument, `value` gives an empty string instead of failing, and the run falls
    // through to the usage text.
    const auto figure = arguments.value(1);
    if (figure == "card" && arguments.size() == 4)
        return measureCardPayment(Milliseconds(arguments[2].toDouble()), arguments[3].toLong());
    if (figure == "bare")
        return measureBareWindow();
    if (figure == "first-request")
        return measureFirstRequest();
    if (figure == "held-report")
        return measureHeldReport();
    if (figure == "frames")
        return measureFrames();
    if (figure == "growth")
        return measureGrowth();
    std::fprintf(stderr,
                 "Usage: %s bare | card BARE_START_MS BARE_PEAK_KB | first-request | held-report | frames | "
                 "growth\n",
                 argv[0]);
    return 2;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
