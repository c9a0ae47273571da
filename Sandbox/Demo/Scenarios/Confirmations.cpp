/*
 * Holds the steps that confirm a payment, and the stories built from them. A story's `prepare`
 * changes the bank's setup or the shop's method, and `play` then pays and answers whatever that
 * setup asks for. The customer's own waits keep the steps in time with the screens, so no step
 * needs a delay.
 */
#include "Sandbox/Demo/Scenarios/Confirmations.h"

#include "Sandbox/Demo/Scenario.h"

namespace kivo::sandbox {

namespace {

// Two stories share this and differ only in how the card is prepared. The bank's app has no part
// in it, as a bound card needs no sign-in.
void payByBoundCardWithCode(World& world)
{
    world.shop.pay(world.order);
    enterCode(world);
    world.customer.click("Закрыть");
}

} // namespace

void signInAndPay(World& world)
{
    world.shop.pay(world.order);
    world.bankApp.approve();
    world.customer.waitFor("Норв Классика");
    world.customer.click("Оплатить");
}

void enterCode(World& world)
{
    // The code is read from the bank before `type` starts its own wait. Without this wait it could
    // be read before the bank has made one.
    world.customer.find("Код-подтверждение");
    world.customer.type("Код-подтверждение", QString::fromStdString(world.bank.currentCode()));
    world.customer.click("Продолжить");
}

void enterCodeOnIssuerPage(World& world)
{
    // Waits for the same reason as `enterCode`: the code must exist before it is read.
    world.customer.waitForPage("Введите код из СМС");
    world.customer.typeOnPage("Код из СМС", QString::fromStdString(world.bank.currentCode()));
    world.customer.clickOnPage("Подтвердить");
}

void useBoundCard(World& world, const BoundCard& card, KivoMethod (*method)(QString))
{
    // The card replaces any that were bound before. Its id also goes into the shop's method, which
    // is how the shop's request names this card.
    world.bank.configure([&](BankSetup& setup) { setup.customer.boundCards = {card}; });
    world.shop.method = method(QString::fromStdString(card.id));
}

std::vector<Scenario> confirmationScenarios()
{
    // None of these stories sets `state` or `charges`, so each is expected to succeed with a
    // single charge of 150'000.
    return {
        {
            .name = "code",
            .summary = "The bank wants a one-time code before it takes the payment.",
            .prepare =
                [](World& world) {
                    world.bank.configure([](BankSetup& setup) { setup.behaviour.needsCode = true; });
                },
            .play =
                [](World& world) {
                    signInAndPay(world);
                    enterCode(world);
                    world.customer.click("Закрыть");
                },
        },
        {
            .name = "review",
            .summary =
                "The payment looks unusual. The customer says that it is theirs, and proves it by a code.",
            .prepare =
                [](World& world) {
                    world.bank.configure([](BankSetup& setup) { setup.behaviour.atPayment = Verdict::code; });
                },
            .play =
                [](World& world) {
                    signInAndPay(world);
                    // The question stands before the code screen, so `enterCode` would run out of
                    // patience if it were not answered first.
                    world.customer.click("Да, это я");
                    enterCode(world);
                    world.customer.click("Закрыть");
                },
        },
        {
            .name = "bound-card",
            .summary = "The shop charges a card that it bound earlier, and nobody signs in.",
            .prepare = [](World& world) { useBoundCard(world); },
            .play =
                [](World& world) {
                    world.shop.pay(world.order);
                    world.customer.click("Закрыть");
                },
        },
        {
            .name = "bound-card-code",
            .summary = "A bound card that pays only after a one-time code.",
            .prepare = [](World& world) { useBoundCard(world, {.feature = "VERIFY"}); },
            .play = payByBoundCardWithCode,
        },
        {
            .name = "bound-card-legacy",
            .summary = "The older way to charge a bound card, in which the code itself pays.",
            .prepare = [](World& world) { useBoundCard(world, {}, KivoMethod::withBinding); },
            .play = payByBoundCardWithCode,
        },
        {
            .name = "three-d-secure",
            .summary = "A bound card of another bank, whose issuer asks for a code on a page of its own.",
            .prepare =
                [](World& world) { useBoundCard(world, {.region = "DOMESTIC", .needsThreeDSecure = true}); },
            .play =
                [](World& world) {
                    world.shop.pay(world.order);
                    // The issuer's field is an element of a web page and no widget, so `enterCode`
                    // could not find it.
                    enterCodeOnIssuerPage(world);
                    world.customer.click("Закрыть");
                },
        },
    };
}

} // namespace kivo::sandbox
