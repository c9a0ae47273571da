#include "Sandbox/Demo/Scenario.h"

namespace kivo::sandbox {

namespace {

void enterCode(World& world)
{
    // The bank has sent the code by the time its field shows.
    world.customer.find("Код-подтверждение");
    world.customer.type("Код-подтверждение", QString::fromStdString(world.bank.currentCode()));
    world.customer.click("Продолжить");
}

void signInAndPay(World& world)
{
    world.shop.pay(world.order);
    world.bankApp.approve();
    world.customer.waitFor("Норв Классика");
    world.customer.click("Оплатить");
}

QString boundCardId(const World& world)
{
    return QString::fromStdString(world.bank.setup().customer.boundCards.front().id);
}

void useBoundCard(World& world, const std::function<void(BoundCard&)>& change)
{
    world.bank.configure([&](BankSetup& setup) { change(setup.customer.boundCards.front()); });
    world.shop.method = KivoMethod::bindingPayment(boundCardId(world));
}

void payByBoundCardWithCode(World& world)
{
    world.shop.pay(world.order);
    enterCode(world);
    world.customer.click("Закрыть");
}

} // namespace

std::vector<Scenario> confirmationScenarios()
{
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
                    world.customer.click("Да, это я");
                    enterCode(world);
                    world.customer.click("Закрыть");
                },
        },
        {
            .name = "bound-card",
            .summary = "The shop charges a card that it bound earlier, and nobody signs in.",
            .prepare = [](World& world) { useBoundCard(world, [](BoundCard&) {}); },
            .play =
                [](World& world) {
                    world.shop.pay(world.order);
                    world.customer.click("Закрыть");
                },
        },
        {
            .name = "bound-card-code",
            .summary = "A bound card that pays only after a one-time code.",
            .prepare =
                [](World& world) { useBoundCard(world, [](BoundCard& card) { card.feature = "VERIFY"; }); },
            .play = payByBoundCardWithCode,
        },
        {
            .name = "bound-card-legacy",
            .summary = "The older way to charge a bound card, in which the code itself pays.",
            .prepare = [](World& world) { world.shop.method = KivoMethod::withBinding(boundCardId(world)); },
            .play = payByBoundCardWithCode,
        },
        {
            .name = "three-d-secure",
            .summary = "A bound card of another bank, whose issuer asks for a code on a page of its own.",
            .prepare =
                [](World& world) {
                    useBoundCard(world, [](BoundCard& card) {
                        card.region = "DOMESTIC";
                        card.needsThreeDSecure = true;
                    });
                },
            .play =
                [](World& world) {
                    world.shop.pay(world.order);
                    world.customer.waitForPage("Введите код из СМС");
                    world.customer.typeOnPage("Код из СМС", QString::fromStdString(world.bank.currentCode()));
                    world.customer.clickOnPage("Подтвердить");
                    world.customer.click("Закрыть");
                },
        },
    };
}

} // namespace kivo::sandbox
