#include "Benchmarks/Payment/Measures.h"

#include <cstdio>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kivo::bench {

int measureFirstRequest()
{
    // A process of its own, with an empty keyring and nothing stored: the first payment on the machine, which
    // makes the installation's identifier and loads the TLS library too. Over loopback, since what counts is
    // the work on this side before the request leaves.
    sandbox::World world(u"exampleshop://kivo"_qs);
    showShop(world, world.order);
    std::chrono::steady_clock::time_point payCalledAt;
    notePayCall(world, payCalledAt);

    world.customer.click(u"Оплатить"_s);
    world.customer.waitUntil(u"the configuration to reach the bank"_s,
                             [&] { return !world.bank.requests(sandbox::Endpoint::remoteConfig).empty(); });
    // The first byte that leaves for the gateway opens the configuration request's connection. The request
    // itself arrives only after the TLS handshake, which costs any client the same.
    const auto connectedAt = world.bank.firstConnectedAt(sandbox::Host::gateway);
    if (!connectedAt)
        throw std::runtime_error("the configuration request came on no connection to the gateway");
    const Milliseconds firstRequest = *connectedAt - payCalledAt;
    const Milliseconds wholeRequest =
        world.bank.requests(sandbox::Endpoint::remoteConfig).front().receivedAt - payCalledAt;
    std::fprintf(stderr, "pay call to the configuration request's connection at the bank: %.1f ms\n",
                 firstRequest.count());
    std::fprintf(stderr, "pay call to the whole configuration request at the bank, after TLS: %.1f ms\n",
                 wholeRequest.count());
    std::printf("first_request_ms=%.1f\n", firstRequest.count());
    return 0;
}

} // namespace kivo::bench
