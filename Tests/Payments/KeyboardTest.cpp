/*
 * Pays by card from the shop's checkout to the result with key presses alone, so each button on
 * the way must be reachable with Tab and answer to Space or Return, and Escape must close the
 * result.
 */
#include "Sandbox/BankApp/BankAppWindow.h"
#include "Tests/Payments/PaymentTest.h"

namespace kivo::test {
namespace {

const QString payButton = "Оплатить";
// Taken from the window's own title, so the two cannot drift apart.
const QString approveButton = sandbox::BankAppWindow::approveTitle.toString();

class Keyboard : public PaymentTest {};

TEST_F(Keyboard, PaysTheWholeCardPaymentWithTabEnterSpaceAndEscape)
{
    shop.show(order);
    customer.tabTo(payButton);
    customer.press(Qt::Key_Space);

    customer.find(approveButton);
    customer.tabTo(approveButton);
    customer.press(Qt::Key_Space);

    customer.find("Профиль");
    customer.tabTo(payButton);
    customer.press(Qt::Key_Return);

    customer.find("Закрыть");
    customer.press(Qt::Key_Escape);

    EXPECT_THAT(shop.outcomes(), ElementsAre(KivoState::success));
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
}

} // namespace
} // namespace kivo::test
