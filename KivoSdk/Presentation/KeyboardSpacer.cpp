/*
 * Keeps a strip at the foot of a screen as tall as the on-screen keyboard requires. A change of
 * the keyboard's rectangle or visibility, or a showing of the strip, works out the height again
 * and animates towards it.
 */
#include "KivoSdk/Presentation/KeyboardSpacer.h"

#include "KivoSdk/Presentation/SheetView.h"

#include <QGuiApplication>
#include <QInputMethod>

#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

namespace kivo {

namespace {

constexpr int restingHeight = 20 - SheetView::bottomInset;
constexpr auto followTime = 250ms;

} // namespace

KeyboardSpacer::KeyboardSpacer()
{
    setFixedHeight(restingHeight);
    const auto* keyboard = QGuiApplication::inputMethod();
    connect(keyboard, &QInputMethod::keyboardRectangleChanged, this, &KeyboardSpacer::followKeyboard);
    connect(keyboard, &QInputMethod::visibleChanged, this, &KeyboardSpacer::followKeyboard);
}

void KeyboardSpacer::showEvent(QShowEvent*)
{
    followKeyboard();
}

void KeyboardSpacer::followKeyboard()
{
    const auto* keyboard = QGuiApplication::inputMethod();
    const auto covered =
        keyboard->isVisible() ? keyboard->keyboardRectangle().toRect() & window()->rect() : QRect();
    // A keyboard over 300 pixels of the window gives 300 - 12 = 288; a hidden one gives max(-12,
    // 8) = 8.
    const int target = std::max(covered.height() - SheetView::bottomInset, restingHeight);

    m_animation.stop();
    // Read from the minimum, which setFixedHeight changes at once, so an interrupted slide goes on
    // from where it stopped.
    if (const int start = minimumHeight(); start != target) {
        m_animation.start({.duration = followTime}, [this, start, target](double progress) {
            setFixedHeight(qRound(std::lerp(start, target, progress)));
        });
    }
}

} // namespace kivo
