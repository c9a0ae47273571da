/*
 * Compares how long frames take while a card payment runs with how long they take for a plain
 * sheet sliding in the same shop window. Both runs collect durations through the application's
 * single frame callback, one after the other, and each is reduced to its 95th percentile before
 * the ratio is printed.
 */
#include "Benchmarks/Payment/Measures.h"
#include "Benchmarks/Payment/PlainSheet.h"
#include "Benchmarks/Support/FrameApplication.h"

#include <algorithm>
#include <cstdio>

using namespace std::chrono_literals;

namespace kivo::bench {

namespace {

// Takes a copy because it sorts. The index rounds down and stays below the size: 40 frames give
// index 38, the second slowest, and a single frame gives 0.
Milliseconds percentile95(std::vector<Milliseconds> frames)
{
    if (frames.empty())
        throw std::runtime_error("no frame was painted");
    std::ranges::sort(frames);
    return frames[frames.size() * 95 / 100];
}

/// The plain sheet in and out, twice.
std::vector<Milliseconds> plainSheetFrames(sandbox::World& world)
{
    std::vector<Milliseconds> frames;
    PlainSheet sheet(world.shop.window());
    frameApplication().onFrame = [&](const Frame& frame) { frames.push_back(frame.duration); };
    for (int round = 0; round < 2; ++round) {
        sheet.play(350ms);
        // Playing only starts the animation, so the next round has to wait for this one to end.
        world.customer.waitUntil(u"the plain sheet to finish"_qs, [&] { return !sheet.isPlaying(); });
    }
    // The callback refers to a local vector and must be gone before this returns.
    frameApplication().onFrame = {};
    return frames;
}

} // namespace

int measureFrames()
{
    sandbox::World world(u"exampleshop://kivo"_qs);
    openShop(world, world.order, world.bank.issueRefreshCookies());
    const auto plainFrames = plainSheetFrames(world);

    std::vector<Milliseconds> sheetFrames;
    // Set only after the shop is open, since showing the shop installs a frame callback of its own
    // and then clears it.
    frameApplication().onFrame = [&](const Frame& frame) { sheetFrames.push_back(frame.duration); };
    if (payByCard(world) != KivoState::success)
        throw std::runtime_error("the card payment did not succeed");
    frameApplication().onFrame = {};

    const auto plain = percentile95(plainFrames);
    const auto sheet = percentile95(sheetFrames);
    std::fprintf(stderr,
                 "95th-percentile frame at pixel ratio %.0f: %.2f ms of %zu for the sheet, "
                 "%.2f ms of %zu for a plain sheet\n",
                 world.shop.window()->devicePixelRatioF(), sheet.count(), sheetFrames.size(), plain.count(),
                 plainFrames.size());
    std::printf("frame_ratio=%.2f\n", sheet / plain);
    return 0;
}

} // namespace kivo::bench
