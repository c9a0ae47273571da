#include "Benchmarks/Payment/Measures.h"
#include "Benchmarks/Support/Memory.h"
#include "Platform/Time/Clock.h"

#include <cstdio>

namespace kivo::bench {

namespace {

constexpr int firstCounted = 20;
constexpr int payments = 500;

} // namespace

int measureGrowth()
{
    sandbox::World world(u"exampleshop://kivo"_qs);
    // Animations only take time here; what stays behind is the same.
    Clock::instance().setAnimationScale(0);
    openShop(world);

    long countedFrom = 0;
    for (int payment = 1; payment <= payments; ++payment) {
        world.shop.show(world.bank.registerOrder());
        if (payByCard(world) != KivoState::success)
            throw std::runtime_error("payment " + std::to_string(payment) + " did not succeed");
        // The bank's record of the requests is the bank's memory, not the library's.
        world.bank.clearRequests();
        if (payment == firstCounted)
            countedFrom = residentKilobytes();
        if (payment % 100 == 0)
            std::fprintf(stderr, "after %d payments: %ld kB\n", payment, residentKilobytes());
    }
    const auto growth = residentKilobytes() - countedFrom;
    std::printf("growth_500_payments_mb=%.1f\n", double(growth) / 1024);
    return 0;
}

} // namespace kivo::bench
