#include "Benchmarks/Payment/Measures.h"

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kivo::bench {

namespace {

using sandbox::Endpoint;
using sandbox::Host;

/// How long the bank holds a farewell report.
constexpr auto heldFor = 30s;
constexpr int rounds = 3;

enum class Report { answered, held };

/// A payment in parts that the customer gives up on the payment screen, which the SDK reports to the gateway
/// as it closes. Returns once the report has reached the bank.
void giveUpAPaymentInParts(sandbox::World& world)
{
    const auto reports = world.bank.requests(Endpoint::statusReport).size();
    auto& shop = world.shop;
    const auto order = world.bank.registerOrder();
    shop.show(order);
    Kivo::payWithPartPay(shop.window(), shop.bankInvoiceRequest(order), shop.paymentCompletion());
    world.customer.click(u"Отменить оплату"_s);
    if (shop.outcomes().back() != KivoState::cancelled)
        throw std::runtime_error("the payment in parts was not cancelled");
    world.customer.waitUntil(u"the report to reach the bank"_s,
                             [&] { return world.bank.requests(Endpoint::statusReport).size() > reports; });
}

/// The pay call of a card payment that follows the report, to its first request at the gateway.
Milliseconds firstRequestAfter(sandbox::World& world, Report report,
                               std::chrono::steady_clock::time_point& payCalledAt)
{
    if (report == Report::held)
        world.bank.inject(Endpoint::statusReport, sandbox::Fault::delay(heldFor));
    giveUpAPaymentInParts(world);
    world.shop.show(world.bank.registerOrder());
    if (payByCard(world) != KivoState::success)
        throw std::runtime_error("the card payment after the report did not succeed");
    return firstRequestSince(world.bank, Host::gateway, payCalledAt) - payCalledAt;
}

} // namespace

int measureHeldReport()
{
    // Over loopback, where a new connection costs little: what counts is whether the next payment waits for
    // the report.
    sandbox::World world(u"exampleshop://kivo"_qs);
    openShop(world, world.order, world.bank.issueRefreshCookies());
    std::chrono::steady_clock::time_point payCalledAt;
    notePayCall(world, payCalledAt);
    // The process has its connections open, as one that has paid before.
    if (payByCard(world) != KivoState::success)
        throw std::runtime_error("the first card payment did not succeed");

    // The answered reports come first, since a held one would still be held in a later round.
    std::vector<Milliseconds> answered, held;
    for (int round = 0; round < rounds; ++round)
        answered.push_back(firstRequestAfter(world, Report::answered, payCalledAt));
    for (int round = 0; round < rounds; ++round)
        held.push_back(firstRequestAfter(world, Report::held, payCalledAt));

    for (const auto& [name, figures] : {std::pair{"answered", answered}, std::pair{"held", held}}) {
        std::fprintf(stderr, "pay call to the first request after a report that is %s:", name);
        for (const auto figure : figures)
            std::fprintf(stderr, " %.1f", figure.count());
        std::fprintf(stderr, " ms\n");
    }
    std::printf("held_report_ms=%.1f\n", (median(held) - median(answered)).count());
    return 0;
}

} // namespace kivo::bench
