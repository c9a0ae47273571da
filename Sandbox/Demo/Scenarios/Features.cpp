/*
 * Lists the stories in which something other than one full card payment is on offer: instalments,
 * points, or no card at all. A story sets `charges` or `state` where its end differs from the
 * default of one successful charge of 150'000. Names are matched whole, so “Оплатить” does not
 * find “Оплатить частями”.
 */
#include "Sandbox/Demo/Scenario.h"

namespace kivo::sandbox {

std::vector<Scenario> featureScenarios()
{
    return {
        {
            .name = "instalments",
            .summary = "The customer chooses instalments on the payment screen, and pays the first of four.",
            .play =
                [](World& world) {
                    // Four equal parts of 150'000 are 37'500 each, and only the first is charged
                    // now.
                    world.shop.pay(world.order);
                    world.bankApp.approve();
                    world.customer.click("Оплата частями");
                    world.customer.click("Подтвердить");
                    // The payment screen has an “Оплатить” of its own. Without this wait the click
                    // could land there and pay the whole sum.
                    world.customer.waitFor("спишем сегодня");
                    world.customer.click("Оплатить");
                    world.customer.click("Закрыть");
                },
            .charges = {37'500},
        },
        {
            .name = "part-pay",
            .summary = "The shop asks for instalments, so the sheet opens on their schedule.",
            .prepare = [](World& world) { world.shop.method = KivoMethod::withPartPay(); },
            .play =
                [](World& world) {
                    // The method has already chosen instalments, so the step “Оплата частями” of
                    // the story before falls away.
                    world.shop.pay(world.order);
                    world.bankApp.approve();
                    world.customer.click("Оплатить частями");
                    world.customer.click("Закрыть");
                },
            .charges = {37'500},
        },
        {
            .name = "points",
            .summary = "Loyalty points pay a part of the order, and the card pays the rest.",
            .prepare = [](World& world) { world.shop.method = KivoMethod::withBonuses(); },
            .play =
                [](World& world) {
                    world.shop.pay(world.order);
                    world.bankApp.approve();
                    // Paying waits until the points are offered. The 350 points take 35'000 off
                    // 150'000, 100 for each point, which leaves the 115'000 charged.
                    world.customer.waitFor("Списать 350 бонусов");
                    world.customer.click("Оплатить");
                    world.customer.click("Закрыть");
                },
            .charges = {115'000},
        },
        {
            .name = "helper",
            .summary = "No card covers the order. Of the ways out, the customer takes instalments.",
            .prepare =
                [](World& world) {
                    world.bank.configure([](BankSetup& setup) {
                        // Both balances stay below 150'000, so no card covers the order, but the
                        // 90'000 of the priority card covers a first part of 37'500.
                        for (auto& card : setup.customer.cards)
                            card.balance = card.isPriority ? 90'000 : 20'000;
                    });
                },
            .play =
                [](World& world) {
                    world.shop.pay(world.order);
                    world.bankApp.approve();
                    // This picks the way out; the next click, on a button with a similar name,
                    // pays the first part.
                    world.customer.click("Оплата частями");
                    world.customer.click("Оплатить частями");
                    world.customer.click("Закрыть");
                },
            .charges = {37'500},
        },
        {
            .name = "no-cards",
            .summary = "The customer has no card, and declines the offer of one.",
            .prepare =
                [](World& world) {
                    world.bank.configure([](BankSetup& setup) { setup.customer.cards = {}; });
                },
            .play =
                [](World& world) {
                    world.shop.pay(world.order);
                    world.bankApp.approve();
                    // The offer must have come up before the customer closes the sheet, or the
                    // story would not show that it was declined. Closing ends it as cancelled, and
                    // the empty `charges` says that nothing was taken.
                    world.customer.waitFor("Выпустить карту");
                    world.customer.click("Закрыть");
                },
            .state = KivoState::cancelled,
            .charges = {},
        },
    };
}

} // namespace kivo::sandbox
