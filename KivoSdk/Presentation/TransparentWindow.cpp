/*
 * Shows a frameless dialog with a grabbed picture of the window below, and keeps its geometry
 * equal to that window's.
 */
#include "KivoSdk/Presentation/TransparentWindow.h"

#include <QCloseEvent>
#include <QPainter>
#include <QWindow>

namespace kivo {

TransparentWindow::TransparentWindow(QWidget* windowBelow)
    : m_windowBelow(windowBelow)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(windowBelow->windowTitle());
    setPalette(windowBelow->palette());
    // Keeps this window from counting when Qt decides whether the last one has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    followWindowBelow();

    // Stacked as its dialog without being its child, so that the host cannot destroy this window.
    create();
    windowHandle()->setTransientParent(windowBelow->windowHandle());
    windowBelow->installEventFilter(this);
}

bool TransparentWindow::eventFilter(QObject* /*windowBelow*/, QEvent* event)
{
    // Queued, so the geometry is read after the window below has handled the event.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, &TransparentWindow::followWindowBelow, Qt::QueuedConnection);
    return false;
}

void TransparentWindow::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, m_backdrop);
}

void TransparentWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    Q_EMIT closeRequested();
}

void TransparentWindow::followWindowBelow()
{
    if (!m_windowBelow)
        return;
    // A mere move keeps the old picture. Sizes must be compared before setGeometry makes them
    // equal.
    if (m_backdrop.isNull() || size() != m_windowBelow->size())
        m_backdrop = m_windowBelow->grab();
    setGeometry(m_windowBelow->geometry());
}

} // namespace kivo
