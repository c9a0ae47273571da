/*
 * Shows queued hints one by one in a vertical stack. setHints replaces the queue, and showNextHint
 * takes a hint off its end, wraps it in a HintView and fades it in. Each view gets showNextHint as
 * its close action, so the cross and the swipe both lead back to the same method until the queue
 * is empty.
 */
#include "KivoSdk/Modules/HintsModule/HintsStackView.h"

#include "KivoSdk/DesignSystem/ActionButton.h"
#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/DesignSystem/SwipableView.h"
#include "KivoSdk/Resources/L10n.h"
#include "Platform/View/Opacity.h"
#include "Platform/View/Placement.h"

using namespace std::chrono_literals;

namespace kivo {

namespace {

constexpr int crossSize = 24;
constexpr QSize stickSize(12, 2);
constexpr auto appearanceDelay = 250ms;

class HintView final : public SwipableView {
public:
    HintView(const QString& text, const std::function<void()>& closeAction)
    {
        viewDismissAction = closeAction;

        auto* hintStickView = new PanelView(Asset::Palette::grayPrimary, 1);
        auto* textLabel =
            new Label({.font = Fonts::textMedium13, .color = Asset::Palette::grayPrimary, .lines = 0}, text);
        auto* closeButton = new ActionButton(Asset::Image::cross, L10n::Accessibility::closeHint(),
                                             [this, closeAction] { fade(this, 0, {}, closeAction); });

        place(hintStickView, this).left().size(stickSize.width(), stickSize.height());
        place(textLabel, this).after(hintStickView, 8).top(5).bottom(5);
        place(closeButton, this).after(textLabel, 8).top(2).right(20).size(crossSize, crossSize);
        // Placed in a second step, because its vertical centre depends on the button, which
        // follows the text, which in turn follows the stick.
        place(hintStickView, this).center(KWAxis::y, closeButton);
    }
};

} // namespace

HintsStackView::HintsStackView()
    : StackView(Qt::Vertical)
{
    // The insets lie inside the stack, so that a swiped hint is not cut off before the sheet's edge.
    box()->setContentsMargins(36, 0, 36, 15);
}

void HintsStackView::setHints(QStringList hints)
{
    m_hintsStack = std::move(hints);
    showNextHint();
}

// With the hints A, B and C, the calls show C, then B, then A; a fourth call leaves the stack
// empty.
void HintsStackView::showNextHint()
{
    // A hint that is fading out must not close the one that replaces it.
    for (auto* shown : findChildren<SwipableView*>())
        setOpacity(shown, 0);
    clear();
    if (m_hintsStack.isEmpty())
        return;

    auto* hint = new HintView(m_hintsStack.takeLast(), [this] { showNextHint(); });
    // Transparent before it is added, so that it does not flash up during the 250 ms before the
    // fade.
    setOpacity(hint, 0);
    add(hint);
    fade(hint, 1, {.delay = appearanceDelay});
}

} // namespace kivo
