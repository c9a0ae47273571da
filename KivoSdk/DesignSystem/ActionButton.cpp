/*
 * Paints a pressable surface in layers (background, hover or press shade, content, focus ring) and
 * passes clicks on to one stored action. Mouse, Space and Enter all end in the `clicked` signal,
 * which leads to `useAction`. Subclasses vary the look through the virtual getters and
 * `paintContent`, while `paintEvent` keeps the order.
 */
#include "KivoSdk/DesignSystem/ActionButton.h"

#include "KivoSdk/DesignSystem/Painting.h"

#include <QKeyEvent>
#include <QLayout>
#include <QtMath>

#include <utility>

namespace kivo {

namespace {
constexpr float hoverShade = 0.1F;
constexpr float pressShade = 0.24F;
} // namespace

ActionButton::ActionButton(QWidget* parent)
    : QAbstractButton(parent)
    , m_cornerRadius(standardCornerRadius)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Has Qt repaint the button when the pointer enters or leaves, which the shade in `paintEvent`
    // relies on.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    connect(this, &QAbstractButton::clicked, this, &ActionButton::useAction);
}

ActionButton::ActionButton(ImageAsset image, const QString& accessibleName, Action action)
    : ActionButton()
{
    setImage(image);
    setAccessibleName(accessibleName);
    addAction(std::move(action));
}

void ActionButton::addAction(Action action)
{
    m_action = std::move(action);
}

void ActionButton::setImage(ImageAsset image)
{
    if (std::exchange(m_image, image) == image)
        return;
    updateGeometry();
    update();
}

void ActionButton::setBackground(ColorAsset color)
{
    if (std::exchange(m_background, color) != color)
        update();
}

void ActionButton::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    update();
}

QSize ActionButton::sizeHint() const
{
    // Widgets placed in the button decide its size, and the image counts only without a layout.
    if (layout())
        return layout()->totalSizeHint();
    return {qCeil(m_image.size().width()), qCeil(m_image.size().height())};
}

void ActionButton::paintContent(QPainter& painter)
{
    const auto natural = m_image.size();
    if (natural.isEmpty())
        return;

    // Bounding by the natural size means the image is never enlarged: 40 by 20 becomes 20 by 10 in
    // a 20 by 20 button, but stays as it is in 60 by 60.
    QRectF target({}, natural.scaled(natural.boundedTo(size()), Qt::KeepAspectRatio));
    target.moveCenter(QRectF(rect()).center());
    m_image.paint(painter, target, this);
}

void ActionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const double radius = paintedCornerRadius();
    fillRounded(painter, rect(), radius, background().color(this));
    if (isEnabled() && (isDown() || underMouse())) {
        auto shade = Asset::Palette::grayPrimary.color(this);
        shade.setAlphaF(isDown() ? pressShade : hoverShade);
        fillRounded(painter, rect(), radius, shade);
    }
    paintContent(painter);
    if (hasFocus() && m_wasReachedByKeyboard)
        paintFocusRing(painter, this, radius);
}

void ActionButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        QAbstractButton::keyPressEvent(event);
    else if (!event->isAutoRepeat()) // A key that is held down must not also confirm the next screen.
        click();
}

// Returning to the window leaves the flag alone, so a focus ring that was showing comes back.
void ActionButton::focusInEvent(QFocusEvent* event)
{
    // Qt also reports a Tab when it moves the focus off a widget that was disabled or hidden.
    if (event->reason() != Qt::ActiveWindowFocusReason) {
        const bool isTab = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
        m_wasReachedByKeyboard = isTab && window()->testAttribute(Qt::WA_KeyboardFocusChange);
    }
    QAbstractButton::focusInEvent(event);
}

void ActionButton::useAction()
{
    // The copy keeps the function alive while it runs, even if it replaces the action or destroys
    // the button.
    if (const auto action = m_action)
        action();
}

} // namespace kivo
