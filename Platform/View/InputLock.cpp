#include "Platform/View/InputLock.h"

#include <QVariant>

namespace kivo {

namespace {

constexpr auto lockCount = "kivoInputLocks";

void count(QWidget* widget, int change)
{
    const int locks = widget->property(lockCount).toInt() + change;
    widget->setProperty(lockCount, locks);
    widget->setEnabled(locks == 0);
}

} // namespace

InputLock::InputLock(QWidget* widget)
    : m_widget(widget)
{
    if (auto* focused = widget->window()->focusWidget();
        widget->parentWidget() && widget->isAncestorOf(focused)) {
        m_focused = focused;
        widget->parentWidget()->setFocus();
    }
    count(widget, +1);

    // A widget announces its end before it destroys its children, one of which may hold this lock.
    m_destruction = QObject::connect(widget, &QObject::destroyed, [this] { m_widget = nullptr; });
}

InputLock::~InputLock()
{
    QObject::disconnect(m_destruction);
    if (!m_widget)
        return;
    count(m_widget, -1);
    if (m_focused && m_focused->isVisible() && m_widget->window()->focusWidget() == m_widget->parentWidget())
        m_focused->setFocus();
}

} // namespace kivo
