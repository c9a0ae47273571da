#include "Sandbox/BankApp/BankAppWindow.h"
#include "Sandbox/Demo/Scenario.h"
#include "Tests/Payments/PaymentTest.h"

#include <QAccessible>
#include <QApplication>

#include <set>

namespace kivo::test {
namespace {

const QString payButton = "Оплатить";
const QString approveButton = sandbox::BankAppWindow::approveTitle.toString();

/// A screen reader announces a control by its role; a generic one tells the listener nothing.
const std::set<QAccessible::Role> controlRoles = {
    QAccessible::Button,  QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::EditableText,
    QAccessible::Link,    QAccessible::ComboBox, QAccessible::Slider,      QAccessible::SpinBox,
    QAccessible::PageTab, QAccessible::ListItem, QAccessible::List,
};

/// The engine's own widget, which takes the keyboard for a web page. The page's fields and buttons are
/// announced from the engine's tree, as the customer finds them, so the widget itself needs only a name.
bool isWebPage(const QWidget* widget)
{
    const auto* owner = widget->parentWidget();
    return owner && owner->focusProxy() == widget && owner->inherits("QWebEngineView");
}

/// Each control that the Tab key can reach in the windows on the screen, which is unnamed or has no proper
/// role.
std::set<std::string> unannouncedControls()
{
    std::set<std::string> faults;
    for (auto* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        for (auto* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(window) || (widget->focusPolicy() & Qt::TabFocus) == 0
                || widget->focusProxy())
                continue;
            const auto* accessible = QAccessible::queryAccessibleInterface(widget);
            const auto name = accessible->text(QAccessible::Name).simplified();
            if (name.isEmpty() || (!controlRoles.contains(accessible->role()) && !isWebPage(widget))) {
                faults.insert(QString("%1 “%2” of role %3")
                                  .arg(widget->metaObject()->className(), name)
                                  .arg(accessible->role())
                                  .toStdString());
            }
        }
    }
    return faults;
}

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

class EveryScreen : public PaymentTest, public testing::WithParamInterface<std::size_t> {};

// The customer looks at each screen before acting on it, so each screen of the story is checked at rest.
TEST_P(EveryScreen, NamesEachControlAndItsRole)
{
    std::set<std::string> faults;
    customer.setNarrator([&](const QString& sentence) {
        for (const auto& fault : unannouncedControls())
            faults.insert(fault + ", before the customer " + sentence.toStdString());
    });
    const auto& scenario = sandbox::allScenarios()[GetParam()];
    scenario.prepare(*this);
    scenario.play(*this);

    EXPECT_THAT(faults, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Demo, EveryScreen, testing::Range(std::size_t(0), sandbox::allScenarios().size()), [](const auto& row) {
        return QString(sandbox::allScenarios()[row.param].name).replace('-', '_').toStdString();
    });

} // namespace
} // namespace kivo::test
