#include "Benchmarks/Payment/BareClient.h"
#include "Benchmarks/Payment/Measures.h"
#include "Benchmarks/Support/FrameApplication.h"
#include "Benchmarks/Support/Memory.h"

#include <QSet>

#include <cstdio>
#include <map>

using namespace std::chrono_literals;

namespace kivo::bench {

namespace {

using sandbox::Host;

/// Time at the bank for each request, as over a real network to a busy bank.
constexpr auto timeAtBank = 100ms;
/// Of a phone's or a café's network. A new connection costs two of them, TCP's and then TLS's, on top.
constexpr auto roundTrip = 50ms;
constexpr auto settling = 1500ms;
constexpr auto idleSpell = 5s;

QSet<QWidget*> widgetsOf(QWidget* window)
{
    auto children = window->findChildren<QWidget*>();
    return {children.begin(), children.end()};
}

} // namespace

int measureCardPayment(Milliseconds bareStart, long barePeakKilobytes)
{
    sandbox::World world(u"exampleshop://kivo"_qs);
    for (const auto host :
         {Host::gateway, Host::idService, Host::addressLookup, Host::pictures, Host::issuer, Host::documents})
        world.bank.inject(host, sandbox::Fault::delay(timeAtBank).always());
    world.bank.setRoundTrip(roundTrip);
    openShop(world, world.order, world.bank.issueRefreshCookies());

    std::chrono::steady_clock::time_point payCalledAt, cardsLoadedAt;
    std::optional<std::chrono::steady_clock::time_point> firstSheetFrameAt;
    notePayCall(world, payCalledAt);

    // The sheet is whatever paints in the shop's window that was not there before the pay call.
    auto& application = frameApplication();
    auto* shopWindow = world.shop.window();
    const auto shopWidgets = widgetsOf(shopWindow) + QSet<QWidget*>{shopWindow};
    bool sheetHasPainted = false;
    application.onPaint = [&](QWidget* widget) { sheetHasPainted |= !shopWidgets.contains(widget); };
    application.onFrame = [&](const Frame& frame) {
        if (sheetHasPainted && !firstSheetFrameAt)
            firstSheetFrameAt = frame.end;
    };
    // The SDK's requests and the bare client's replay of them run in this one process, so only the first to
    // connect would load the TLS library and ready its certificate parsing. Both start with that done: a
    // process of its own for the bare client would instead give it a different bank, display and start of its
    // own to be measured against, and neither side's road is about loading a library that a shop's process
    // may well have loaded before.
    warmTls(world.bank);
    world.bank.clearRequests();

    int idleRepaints = 0;
    std::map<QString, int> idlePainters;
    const auto state = payByCard(world, [&](std::chrono::steady_clock::time_point shownAt) {
        cardsLoadedAt = shownAt;
        pause(world, settling);
        application.onPaint = [&](QWidget* widget) {
            ++idleRepaints;
            ++idlePainters[QString::fromUtf8(widget->metaObject()->className())];
        };
        pause(world, idleSpell);
        application.onPaint = {};
    });
    application.onFrame = {};
    if (state != KivoState::success || !firstSheetFrameAt)
        throw std::runtime_error("the card payment did not succeed");

    const auto peakKilobytes = peakResidentKilobytes();
    const int connections = world.bank.connections(Host::gateway);
    const int lookupConnections = world.bank.connections(Host::addressLookup);

    std::vector<sandbox::ReceivedRequest> road;
    for (const auto& request : world.bank.requests()) {
        if (request.receivedAt < cardsLoadedAt)
            road.push_back(request);
    }
    const Milliseconds sdkRoad = cardsLoadedAt - payCalledAt;
    const int connectionsBeforeReplay = world.bank.connections(Host::gateway);
    const auto replayedAt = std::chrono::steady_clock::now();
    const auto bareRoad = replay(world.bank, road);
    const int bareConnections = world.bank.connections(Host::gateway) - connectionsBeforeReplay;

    const Milliseconds firstFrame = *firstSheetFrameAt - payCalledAt;
    // The monotonic clock is a profiler's too (perf record -k monotonic), so a profile can be cut to the
    // road.
    std::fprintf(stderr, "pay call at %.6f s of the monotonic clock\n",
                 std::chrono::duration<double>(payCalledAt.time_since_epoch()).count());
    std::fprintf(stderr, "pay call to the first frame of the sheet: %.1f ms\n", firstFrame.count());
    std::fprintf(stderr,
                 "pay call to the cards: %.0f ms; the same %zu requests from a bare client: %.0f ms\n",
                 sdkRoad.count(), road.size(), bareRoad.count());
    std::fprintf(stderr, "connections to the gateway: %d of the library's, %d of the bare client's\n",
                 connections, bareConnections);
    for (const auto& request : road) {
        const Milliseconds received = request.receivedAt - payCalledAt;
        const Milliseconds answered = request.answeredAt - payCalledAt;
        std::fprintf(stderr, "  %6.0f to %6.0f ms  %s %s\n", received.count(), answered.count(),
                     request.method.c_str(), request.path.c_str());
    }
    std::fprintf(stderr, "the bare client's:\n");
    for (const auto& request : world.bank.requests()) {
        if (request.receivedAt < replayedAt)
            continue;
        const Milliseconds received = request.receivedAt - replayedAt;
        const Milliseconds answered = request.answeredAt - replayedAt;
        std::fprintf(stderr, "  %6.0f to %6.0f ms  %s %s\n", received.count(), answered.count(),
                     request.method.c_str(), request.path.c_str());
    }
    for (const auto& [painter, count] : idlePainters)
        std::fprintf(stderr, "repaints on the settled screen: %d of %s\n", count, qPrintable(painter));
    std::fprintf(stderr, "peak memory: %ld kB, the bare window's %ld kB\n", peakKilobytes, barePeakKilobytes);

    // The next payment of the process finds open what the first has kept.
    const int connectionsBeforeNext = world.bank.connections(Host::gateway);
    const int lookupConnectionsBeforeNext = world.bank.connections(Host::addressLookup);
    world.shop.show(world.bank.registerOrder());
    if (payByCard(world) != KivoState::success)
        throw std::runtime_error("the next card payment did not succeed");
    const int nextConnections = world.bank.connections(Host::gateway) - connectionsBeforeNext;
    const int nextLookupConnections =
        world.bank.connections(Host::addressLookup) - lookupConnectionsBeforeNext;

    std::fprintf(stderr, "new connections of the next payment: %d to the gateway, %d to the address lookup\n",
                 nextConnections, nextLookupConnections);
    std::fprintf(stderr, "connections to the address lookup in the first payment: %d\n", lookupConnections);

    std::printf("first_frame_ratio=%.2f\n", firstFrame / bareStart);
    std::printf("road_ratio=%.3f\n", sdkRoad / bareRoad);
    std::printf("idle_repaints=%d\n", idleRepaints);
    std::printf("memory_over_bare_mb=%.1f\n", double(peakKilobytes - barePeakKilobytes) / 1024);
    std::printf("gateway_connections=%d\n", connections);
    std::printf("next_payment_connections=%d\n", nextConnections);
    return 0;
}

} // namespace kivo::bench
