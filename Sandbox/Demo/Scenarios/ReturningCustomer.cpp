/*
 * Builds the scenarios of a customer whose earlier payment left something behind: a saved sign-in,
 * or the choice of a bank app that has since gone. Both start with `shop.pay` rather than
 * `World::signIn`, because that one also approves in the bank's app, which the first does not need
 * and the second must put off until an app is picked.
 */
#include "KivoSdk/Core/UserDefault.h"
#include "Sandbox/Demo/Scenario.h"

namespace kivo::sandbox {

std::vector<Scenario> returningCustomerScenarios()
{
    return {
        {
            .name = "saved-sign-in",
            .summary = "The customer has paid on this machine before, and needs no bank app this time.",
            .prepare = [](World& world) { world.saveSignIn(); },
            .play =
                [](World& world) {
                    world.shop.pay(world.order);
                    world.customer.click("Оплатить");
                    world.customer.click("Закрыть");
                },
        },
        {
            .name = "bank-app-picker",
            .summary = "The bank app that the customer used last is gone, so they pick another.",
            .prepare =
                [](World& world) {
                    // The first configured app plays the one used last. Its id is stored as the
                    // remembered choice while its scheme is uninstalled, so the choice points to
                    // an app that is no longer there.
                    const auto usedLast = world.bank.setup().configuration.bankApps.front();
                    world.bank.setToggle("saveBank", true);
                    selectedBankDefault.setValue(usedLast.id);
                    world.bankApp.uninstall(QString::fromStdString(usedLast.scheme));
                    world.bankApp.install("norvlite");
                },
            .play =
                [](World& world) {
                    world.shop.pay(world.order);
                    world.customer.click("Норвбанк Лайт");
                    world.bankApp.approve();
                    world.customer.click("Оплатить");
                    world.customer.click("Закрыть");
                },
        },
    };
}

} // namespace kivo::sandbox
