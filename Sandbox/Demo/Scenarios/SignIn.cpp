/*
 * Builds the scenarios that differ in how the customer signs in: with a token from the bank's app,
 * by phone number on the bank's page, or twice with a sign-out between. The helpers hold the steps
 * that several of them share, and the phone number path runs from the shop through the bank's page
 * back to the payment screen.
 */
#include "Sandbox/Demo/Scenario.h"

namespace kivo::sandbox {

namespace {

// Expects the customer to be signed in already, with the payment screen open or about to open.
void payAndLeave(World& world)
{
    world.customer.click("Оплатить");
    world.customer.click("Закрыть");
}

// Has the signature of `play`, so scenarios use it directly and differ only in what they prepare.
void payByPhoneNumber(World& world)
{
    world.shop.pay(world.order);
    world.customer.type("Номер телефона", "9001234567");
    world.customer.click("Продолжить");
    confirmOnSignInPage(world);
    payAndLeave(world);
}

} // namespace

void confirmOnSignInPage(World& world)
{
    world.customer.waitForPage("Введите код из СМС");
    // The code is read only after the page asks for it, so it is the one that the bank holds as
    // current at that moment.
    world.customer.typeOnPage("Код из СМС", QString::fromStdString(world.bank.currentCode()));
    world.customer.clickOnPage("Подтвердить");
}

std::vector<Scenario> signInScenarios()
{
    return {
        {
            .name = "seamless",
            .summary = "The bank's app has left a token in the keyring, so the customer types nothing.",
            .prepare = [](World& world) { world.bankApp.shareToken(); },
            .play =
                [](World& world) {
                    world.shop.pay(world.order);
                    world.customer.click("Войти как Анна Ветрова");
                    payAndLeave(world);
                },
        },
        {
            .name = "phone",
            .summary = "Without the bank's app, the customer signs in by phone number on the bank's page.",
            .prepare = [](World& world) { world.bankApp.uninstall("norvbank"); },
            .play = payByPhoneNumber,
        },
        {
            .name = "payment-account",
            .summary = "The customer signs in by phone number and pays from a payment account.",
            .prepare =
                [](World& world) {
                    // The pay button reads `method` when it is clicked, so it is enough to change
                    // it before `shop.pay`.
                    world.shop.method = KivoMethod::withPhoneNumber(KPaymentTool::paymentAccount);
                },
            .play = payByPhoneNumber,
        },
        {
            .name = "logout",
            .summary = "The customer signs out on the payment screen, signs in again and pays.",
            .play =
                [](World& world) {
                    world.shop.pay(world.order);
                    world.bankApp.approve();
                    world.customer.click("Профиль");
                    world.customer.click("Выйти из профиля");
                    world.customer.click("Авторизоваться");
                    // The second sign-in needs an approval of its own. `World::signIn` would not
                    // do here, as it would click the shop's pay button again.
                    world.bankApp.approve();
                    payAndLeave(world);
                },
        },
    };
}

} // namespace kivo::sandbox
