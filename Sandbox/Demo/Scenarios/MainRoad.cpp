/*
 * Builds the scenarios of a payment that begins with a sign-in through the bank's app: a plain
 * payment, another card, a card that is only connected, a refusal and a missing answer. Each entry
 * is data with callbacks. `prepare` changes the world before the customer acts, `play` clicks
 * through the screens, and `state` and `charges` say how the run must end. An entry that leaves
 * one of these out takes the default from `Scenario`.
 */
#include "Platform/Http/HttpMessage.h"
#include "Platform/Time/Clock.h"
#include "Sandbox/Demo/Scenario.h"

namespace kivo::sandbox {

std::vector<Scenario> mainRoadScenarios()
{
    return {
        {
            .name = "card",
            .summary = "The customer signs in through the bank's app and pays by card.",
            .play =
                [](World& world) {
                    world.signIn();
                    world.customer.click("Оплатить");
                    world.customer.click("Закрыть");
                },
        },
        {
            .name = "other-card",
            .summary = "The customer opens the list of cards and pays with another one.",
            .play =
                [](World& world) {
                    world.signIn();
                    // The first click is on the card already chosen, which opens the list. The
                    // second picks from that list.
                    world.customer.click("Норв Классика •• 4821");
                    world.customer.click("Норв Путешествия •• 7305");
                    world.customer.click("Оплатить");
                    world.customer.click("Закрыть");
                },
        },
        {
            .name = "connect",
            .summary = "An order without an amount connects the customer's card and charges nothing.",
            .prepare = [](World& world) { world.order = world.bank.registerOrder(0); },
            .play =
                [](World& world) {
                    // `signIn` pays `world.order`, so the order for 0 that `prepare` put there
                    // reaches the shop in place of the one the world was made with.
                    world.signIn();
                    world.customer.click("Подключить");
                    world.customer.click("Закрыть");
                },
            .charges = {},
        },
        {
            .name = "denied",
            .summary = "The bank's fraud monitoring stops the payment, and the customer gives up.",
            .prepare =
                [](World& world) {
                    // The verdict applies at the payment, so the sign-in in `play` still goes
                    // through before the refusal.
                    world.bank.configure([](BankSetup& setup) { setup.behaviour.atPayment = Verdict::deny; });
                },
            .play =
                [](World& world) {
                    world.signIn();
                    world.customer.click("Оплатить");
                    world.customer.click("Отменить оплату");
                },
            .state = KivoState::cancelled,
            .charges = {},
        },
        {
            .name = "time-out",
            .summary = "The bank takes the money but never answers, so the shop hears that it has to ask.",
            .prepare =
                [](World& world) { world.bank.inject(Endpoint::payOnline, Fault::hang(Fault::afterWork)); },
            .play =
                [](World& world) {
                    world.signIn();
                    world.customer.click("Оплатить");
                    // The clock may move only once the bank holds the request. If it jumped
                    // earlier, the request's time limit would start after the jump and would not
                    // run out.
                    world.customer.waitUntil("the bank to take the payment",
                                             [&] { return world.bank.heldRequests() > 0; });
                    // Moves the clock by the time limit that a request has by default, so that
                    // nobody waits for it in real time.
                    Clock::instance().advance(HttpRequest().timeout);
                    world.customer.waitFor("Платеж в обработке");
                    world.customer.click("Отменить");
                },
            .state = KivoState::waiting,
        },
    };
}

} // namespace kivo::sandbox
