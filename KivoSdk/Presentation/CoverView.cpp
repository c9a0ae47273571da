/*
 * Lays a shade over the whole parent and handles input there, so that it does not travel on to the
 * host. It follows the parent's size through an event filter and reports Escape and size changes
 * by signals.
 */
#include "KivoSdk/Presentation/CoverView.h"

#include "KivoSdk/DesignSystem/Appearance.h"
#include "Platform/View/Focus.h"

#include <QKeyEvent>
#include <QPainter>

namespace kivo {

namespace {

/// A dark sheet needs a deeper shade to stand out from a dark window.
constexpr double lightShade = 0.2;
constexpr double darkShade = 0.5;

} // namespace

CoverView::CoverView(QWidget* parent)
    : View(parent)
{
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::ClickFocus);
    setAccessibleRole(QAccessible::Dialog);
    setGeometry(parent->rect());
    parent->installEventFilter(this);
}

void CoverView::setDimming(double dimming)
{
    m_dimming = dimming;
    update();
}

bool CoverView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::Wheel:
        // The sheet is modal, so the host's shortcuts and handlers rest too.
        event->accept();
        return true;
    default:
        return View::event(event);
    }
}

bool CoverView::eventFilter(QObject* /*parent*/, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        Q_EMIT resized();
    }
    return false;
}

void CoverView::paintEvent(QPaintEvent* event)
{
    const double shade = appearanceOf(this) == Appearance::dark ? darkShade : lightShade;
    QPainter(this).fillRect(event->rect(), QColor::fromRgbF(0, 0, 0, float(shade * m_dimming)));
}

void CoverView::keyPressEvent(QKeyEvent* event)
{
    // Accepted for every key, because an ignored key press would go on to the parent widget.
    event->accept();
    if (event->key() == Qt::Key_Escape)
        Q_EMIT escapePressed();
}

bool CoverView::focusNextPrevChild(bool next)
{
    // If nothing inside can take the focus, the cover takes it and so still hears Escape. The
    // result is true in either case, which keeps Tab from moving on to the host's widgets.
    if (!moveFocusWithin(this, next ? FocusDirection::forward : FocusDirection::backward))
        setFocus();
    return true;
}

} // namespace kivo
