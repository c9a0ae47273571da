#include "KivoSdk/DesignSystem/ExpendedButton.h"

#include <QMouseEvent>

namespace kivo {

ExpendedButton::ExpendedButton(QWidget* parent)
    : ActionButton(parent)
{
    parent->installEventFilter(this);
}

bool ExpendedButton::hitButton(const QPoint& position) const
{
    return rect().adjusted(-reach, -reach, reach, reach).contains(position);
}

bool ExpendedButton::eventFilter(QObject*, QEvent* event)
{
    const bool isPress =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    const bool isRelease = event->type() == QEvent::MouseButtonRelease && isDown();
    if ((!isPress && !isRelease) || !isEnabled() || !isVisible())
        return false;

    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;

    const bool isHit = hitButton(mapFromParent(mouse->position().toPoint()));
    setDown(isPress && isHit);
    if (!isHit)
        return false;

    event->accept();
    if (isRelease)
        click();
    return true;
}

} // namespace kivo
