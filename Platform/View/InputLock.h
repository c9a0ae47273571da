#pragma once

#include <QPointer>
#include <QWidget>

namespace kivo {

/// Keeps clicks and keys from a widget and all that is in it. Locks on one widget may overlap, and each
/// control inside keeps its own enabled state. The keyboard focus waits on the parent meanwhile.
class InputLock final {
public:
    explicit InputLock(QWidget* widget);
    ~InputLock();
    Q_DISABLE_COPY_MOVE(InputLock)

private:
    QWidget* m_widget;
    QMetaObject::Connection m_destruction;
    QPointer<QWidget> m_focused;
};

} // namespace kivo
