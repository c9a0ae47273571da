#include "Sandbox/Demo/Scenario.h"

namespace kivo::sandbox {

std::vector<Scenario> mainRoadScenarios()
{
    return {
        {
            .name = "hand-over",
            .summary =
                "The gateway is down, and the customer gives up at the offer to pay in the bank's app.",
            .prepare = [](World& world) { world.bank.inject(Host::gateway, Fault::badGateway().always()); },
            .play =
                [](World& world) {
                    world.shop.pay(world.order);
                    world.customer.click("Отменить оплату");
                },
            .state = KivoState::error,
            .charges = {},
        },
    };
}

} // namespace kivo::sandbox
