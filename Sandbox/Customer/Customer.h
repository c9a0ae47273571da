#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <chrono>
#include <functional>
#include <stdexcept>

namespace kivo::sandbox {

/// What the customer wanted, and all that was on the screen instead.
class CustomerStuck final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Works the application's windows as a person does, with input events that enter through the window.
///
/// A control is named by its whole text or accessible name, or by that of a label in it; any run of white
/// space counts as one space. Each action first waits until the control can be reached and has stopped
/// moving, running the event loop meanwhile, and throws `CustomerStuck` when its patience runs out.
class Customer final {
public:
    /// Hears of each action just before it happens.
    using Narrator = std::function<void(const QString& sentence)>;

    /// Is asked, while the customer waits for `expectation` in vain and once more when it has come, whether
    /// to do something else first: a person who sees an offer to try again takes it, also when it stands
    /// beside what they were looking for. It returns whether it acted, which renews the customer's patience
    /// and has them look again. Nothing that it does asks it again.
    using Detour = std::function<bool(const QString& expectation, bool hasCome)>;

    /// Long enough for any step of a story on a busy machine; only a stuck story runs it out.
    static constexpr std::chrono::milliseconds usualPatience{30'000};

    void setNarrator(Narrator narrator) { m_narrator = std::move(narrator); }
    void setDetour(Detour detour) { m_detour = std::move(detour); }
    void setPatience(std::chrono::milliseconds patience) { m_patience = patience; }

    void click(const QString& name);
    void doubleClick(const QString& name);

    /// Clicks whatever lies at a point of `widget`, without waiting.
    void clickAt(const QWidget* widget, QPoint position);

    /// Clicks the field first.
    void type(const QString& field, const QString& text);
    void paste(const QString& field, const QString& text);

    /// These go to whatever has the keyboard focus.
    void type(const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    /// Presses Tab until the control has the focus.
    void tabTo(const QString& name);

    /// Presses on the widget, moves by `offset` in small steps, and lets go.
    void drag(const QString& name, QPoint offset);
    void drag(const QWidget* widget, QPoint from, QPoint offset);

    /// Waits until the control could be clicked.
    QWidget* find(const QString& name);

    /// Whether it could be clicked now, were it at rest.
    bool canClick(const QString& name) const;

    /// Whether a visible text or name contains `text`.
    bool sees(const QString& text) const;
    QStringList visibleTexts() const;

    void waitFor(const QString& text);
    void waitUntilGone(const QString& text);
    void waitUntil(const QString& expectation, const std::function<bool()>& condition);

    /// A web page's fields and buttons are named as a screen reader names them.
    void clickOnPage(const QString& name);
    void typeOnPage(const QString& field, const QString& text);

    /// Waits until a text of the page contains `text`.
    void waitForPage(const QString& text);

    /// The window in front.
    QImage screenshot() const;

private:
    void narrate(const QString& sentence) const;
    [[noreturn]] void giveUp(const QString& expectation) const;
    QWidget* frontWindow() const;

    Narrator m_narrator;
    Detour m_detour;
    bool m_isOnDetour = false;
    std::chrono::milliseconds m_patience = usualPatience;
};

} // namespace kivo::sandbox
