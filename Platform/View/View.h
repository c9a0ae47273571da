#pragma once

#include <QAccessible>
#include <QWidget>

namespace kivo {

/// A widget that draws nothing. Use it in place of a bare `QWidget`, which the host's style sheet would
/// paint.
class View : public QWidget {
    Q_OBJECT

public:
    explicit View(QWidget* parent = nullptr);

    QAccessible::Role accessibleRole() const { return m_accessibleRole; }
    void setAccessibleRole(QAccessible::Role role) { m_accessibleRole = role; }

private:
    QAccessible::Role m_accessibleRole = QAccessible::Client;
};

} // namespace kivo
