/*
 * Turns names on the screen into input events. An action looks its control up with `find`, which
 * polls `sight` inside `waitUntil` until the control is reachable and at rest, then narrates and
 * sends mouse events to the control's window. Keys go to `frontWindow` instead, so a click has to
 * set the focus before text is typed. `waitUntil` runs the event loop between looks, gives the
 * detour its turn, and ends in `giveUp`, which throws with a list of what is on the screen. Pages
 * follow the same path with a spot in place of a widget.
 */
#include "Sandbox/Customer/Customer.h"

#include "Sandbox/Customer/PageSight.h"
#include "Sandbox/Customer/Sight.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kivo::sandbox {

namespace {

/// A control that keeps its place for two frames is at rest.
constexpr auto restTime = 35ms;
// Longer than for widgets, because a page lives in another process and the places it reports can
// lag behind what it shows.
constexpr auto pageRestTime = 150ms;
/// A screen that is still coming up is no reason to look for another way.
constexpr auto detourTime = 150ms;
constexpr int dragSteps = 12;

// Scrolls while it looks, so even a mere question can move a scroll area. Disabled controls are
// not scrolled to, as no click could reach them. If the first of two controls with this name is
// covered, the second is returned.
QWidget* reachable(const QString& name)
{
    for (auto* widget : sight::named(name)) {
        if (widget->isEnabled())
            sight::scrollIntoView(widget);
        if (sight::isReachable(widget))
            return widget;
    }
    return nullptr;
}

/// A click can close the window, so every step looks whether it is still there.
class Pointer final {
public:
    explicit Pointer(const QWidget* widget)
        : m_window(widget->window()->windowHandle())
    {
        // A window manager would do this for a real click.
        if (auto* window = widget->window(); !window->isActiveWindow()) {
            window->activateWindow();
            // Lets the activation arrive before the first mouse event. Handlers that run here may
            // delete widgets, so callers work out their point before they make a `Pointer` and
            // leave the widget alone afterwards.
            QCoreApplication::processEvents();
        }
    }

    void move(QPoint point) { send(QTest::MouseMove, Qt::NoButton, point); }
    void press(QPoint point) { send(QTest::MousePress, Qt::LeftButton, point); }
    void release(QPoint point) { send(QTest::MouseRelease, Qt::LeftButton, point); }

    void click(QPoint point, QTest::MouseAction kind = QTest::MouseClick)
    {
        // The control sees the pointer arrive before it is pressed, so hover handling has run by
        // then.
        move(point);
        send(kind, Qt::LeftButton, point);
    }

private:
    void send(QTest::MouseAction action, Qt::MouseButton button, QPoint point)
    {
        if (m_window)
            QTest::mouseEvent(action, m_window.data(), button, {}, point);
    }

    // Also null from the start when the window has no native handle yet; its events are then
    // dropped.
    QPointer<QWindow> m_window;
};

} // namespace

void Customer::click(const QString& name)
{
    const auto* control = find(name);
    const auto point = sight::pointOn(control);
    Pointer pointer(control);
    narrate(u"clicks “%1”"_s.arg(name));
    pointer.click(point);
}

void Customer::doubleClick(const QString& name)
{
    const auto* control = find(name);
    const auto point = sight::pointOn(control);
    Pointer pointer(control);
    narrate(u"double-clicks “%1”"_s.arg(name));
    pointer.click(point, QTest::MouseDClick);
}

void Customer::clickAt(const QWidget* widget, QPoint position)
{
    // A position of (5, 5) in a widget that lies at (100, 40) in its window is clicked at (105,
    // 45).
    const auto point = widget->mapTo(widget->window(), position);
    Pointer(widget).click(point);
}

void Customer::type(const QString& field, const QString& text)
{
    // The click moves the focus to the field. What the field already holds is not cleared, so the
    // text is added to it.
    click(field);
    type(text);
}

void Customer::paste(const QString& field, const QString& text)
{
    click(field);
    narrate(u"pastes “%1”"_s.arg(text));
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(frontWindow()->windowHandle(), Qt::Key_V, Qt::ControlModifier);
}

void Customer::type(const QString& text)
{
    narrate(u"types “%1”"_s.arg(text));
    for (const QChar character : text) {
        // The window is looked up for each character, since a key may open or close one. The key
        // code comes from the upper-case letter, so “a” gives 0x41, which is `Qt::Key_A`, while
        // the event's text keeps the “a” as it was.
        QTest::sendKeyEvent(QTest::Click, frontWindow()->windowHandle(),
                            static_cast<Qt::Key>(character.toUpper().unicode()), QString(character), {});
    }
}

void Customer::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    narrate(u"presses %1"_s.arg(QKeySequence(QKeyCombination(modifiers, key)).toString()));
    QTest::keyClick(frontWindow()->windowHandle(), key, modifiers);
}

void Customer::tabTo(const QString& name)
{
    // A key press can delete the control; the pointer then turns null and the loop ends in
    // `giveUp`.
    const QPointer control = find(name);
    // The number of visible widgets bounds the presses, so a focus chain that passes the control
    // by ends in an exception and not in an endless round.
    for (auto stops = sight::visibleWidgets().size(); control && stops > 0; --stops) {
        if (control->window()->focusWidget() == control)
            return;
        press(Qt::Key_Tab);
    }
    giveUp(u"to reach “%1” with the Tab key"_s.arg(name));
}

void Customer::drag(const QString& name, QPoint offset)
{
    const auto* widget = find(name);
    // `pointOn` answers in window coordinates, so the window itself is passed as the widget that
    // `from` belongs to.
    drag(widget->window(), sight::pointOn(widget), offset);
}

void Customer::drag(const QWidget* widget, QPoint from, QPoint offset)
{
    const auto start = widget->mapTo(widget->window(), from);
    Pointer pointer(widget);
    narrate(u"drags by %1, %2"_s.arg(offset.x()).arg(offset.y()));
    pointer.move(start);
    pointer.press(start);
    // Multiplying before dividing keeps rounding errors from adding up: an offset of 100 gives 8,
    // 17, 25 and, at the last step, exactly 100.
    for (int step = 1; step <= dragSteps; ++step)
        pointer.move(start + offset * step / dragSteps);
    pointer.release(start + offset);
}

QWidget* Customer::find(const QString& name)
{
    // Guarded, so that a new widget at the address of a deleted one is not taken for the same.
    QPointer<QWidget> found;
    QRect place;
    QDeadlineTimer rest;
    waitUntil(u"to reach “%1”"_s.arg(name), [&] {
        auto* widget = reachable(name);
        const auto newPlace =
            widget ? QRect(widget->mapTo(widget->window(), QPoint()), widget->size()) : QRect();
        // A change of widget, position or size starts the rest anew. A control first seen at 0 ms
        // that moves at 20 ms is returned at 55 ms at the earliest.
        if (widget && widget == found && newPlace == place)
            return rest.hasExpired();
        found = widget;
        place = newPlace;
        rest.setRemainingTime(restTime);
        return false;
    });
    return found;
}

bool Customer::canClick(const QString& name) const
{
    return reachable(name) != nullptr;
}

bool Customer::sees(const QString& text) const
{
    // Names are stored simplified, so `text` must be too, or a double space in it would never
    // match. Case counts.
    return !visibleTexts().filter(text.simplified()).isEmpty();
}

QStringList Customer::visibleTexts() const
{
    QStringList texts;
    for (const auto* widget : sight::visibleWidgets())
        texts += sight::namesOf(widget);
    return texts;
}

void Customer::waitFor(const QString& text)
{
    waitUntil(u"to see “%1”"_s.arg(text), [&] { return sees(text); });
}

void Customer::waitUntilGone(const QString& text)
{
    waitUntil(u"“%1” to go away"_s.arg(text), [&] { return !sees(text); });
}

void Customer::waitUntil(const QString& expectation, const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(m_patience);
    QDeadlineTimer detour(detourTime);
    for (;;) {
        // Asked also when the expected has come, the detour sees an offer beside it however fast it came.
        const bool hasCome = condition();
        if (m_detour && !m_isOnDetour && (hasCome || detour.hasExpired())) {
            // The detour may wait for things itself, and those waits must not start it again. The
            // rollback also clears the flag when the detour throws.
            const QScopedValueRollback onDetour(m_isOnDetour, true);
            const bool hasActed = m_detour(expectation, hasCome);
            detour.setRemainingTime(detourTime);
            if (hasActed) {
                deadline.setRemainingTime(m_patience);
                // The detour may have changed the screen, so an earlier yes no longer counts and
                // the condition is asked again.
                continue;
            }
        }
        if (hasCome)
            return;
        if (deadline.hasExpired())
            giveUp(expectation);
        // Runs the event loop; without it the application could not bring about what is waited
        // for.
        QTest::qWait(2);
    }
}

void Customer::clickOnPage(const QString& name)
{
    std::optional<sight::PageSpot> found;
    QDeadlineTimer rest;
    waitUntil(u"to reach “%1” on a page"_s.arg(name), [&] {
        const auto spot = sight::spotOnPage(name);
        // Two empty optionals are equal, so without the first test a missing element would pass
        // for one at rest.
        if (spot && spot == found)
            return rest.hasExpired();
        found = spot;
        rest.setRemainingTime(pageRestTime);
        return false;
    });
    Pointer pointer(found->window);
    narrate(u"clicks “%1” on the page"_s.arg(name));
    pointer.click(found->point);
}

void Customer::typeOnPage(const QString& field, const QString& text)
{
    clickOnPage(field);
    type(text);
    // The page works in another process, where a click that followed at once could overtake the keys.
    waitForPage(text);
}

// Unlike `sees`, this looks for the text just as given, since an element's value keeps its white
// space.
void Customer::waitForPage(const QString& text)
{
    waitUntil(u"to see “%1” on a page"_s.arg(text),
              [&] { return !sight::pageTexts().filter(text).isEmpty(); });
}

QImage Customer::screenshot() const
{
    return frontWindow()->grab().toImage();
}

void Customer::narrate(const QString& sentence) const
{
    if (m_narrator)
        m_narrator(sentence);
}

void Customer::giveUp(const QString& expectation) const
{
    auto message = u"The customer expected %1. On the screen:"_s.arg(expectation);
    for (const auto* widget : sight::visibleWidgets()) {
        // Both arguments go in at once, so a “%2” inside a name is left as it stands.
        for (const auto& name : sight::namesOf(widget))
            message += u"\n  “%1”%2"_s.arg(name, sight::isReachable(widget) ? u""_s : u" (out of reach)"_s);
    }
    for (const auto& text : sight::pageTexts())
        message += u"\n  “%1” (on a page)"_s.arg(text);
    throw CustomerStuck(message.toStdString());
}

QWidget* Customer::frontWindow() const
{
    // An active modal window blocks the others, so it is asked for first.
    for (auto* window : {QApplication::activeModalWidget(), QApplication::activeWindow()}) {
        if (window && window->isVisible())
            return window;
    }
    const auto widgets = sight::visibleWidgets();
    if (widgets.isEmpty())
        giveUp(u"a window"_s);
    // `visibleWidgets` lists a top-level window before its children, so the first entry is a
    // window.
    return widgets.first();
}

} // namespace kivo::sandbox
