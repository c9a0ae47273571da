#include "Sandbox/Demo/Scenario.h"

namespace kivo::sandbox {

std::vector<Scenario> mainRoadScenarios()
{
    return {
        {
            .name = "other-card",
            .summary = "The customer opens the list of cards and pays with another one.",
            .play =
                [](World& world) {
                    world.shop.pay(world.order);
                    world.bankApp.approve();
                    world.customer.click("Норв Классика •• 4821");
                    world.customer.click("Норв Путешествия •• 7305");
                    world.customer.click("Оплатить");
                    world.customer.click("Закрыть");
                },
        },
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
