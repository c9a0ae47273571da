/*
 * Moves and fades the view with a horizontal drag, then either springs it back or dismisses it.
 */
#include "KivoSdk/DesignSystem/SwipableView.h"

#include "Platform/View/Opacity.h"
#include "Platform/View/PanGesture.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace kivo {

SwipableView::SwipableView(ColorAsset color, double cornerRadius)
    : PanelView(color, cornerRadius)
{
    const auto began = [this] {
        // A view caught while springing back is out of place, so the earlier resting position
        // stays valid.
        if (!m_springBack.isRunning())
            m_restingX = x();
        m_springBack.stop();
    };
    new PanGesture(this, Qt::Horizontal,
                   {.began = began,
                    .moved = [this](int distance) { setOffset(distance); },
                    .ended = [this](int distance) { dragDidEnd(distance); }});
}

void SwipableView::setOffset(int offset)
{
    move(m_restingX + offset, y());
    // Resting at 20 with width 300, the reach is 170, so an offset of 85 gives half opacity.
    const double reach = std::max(1.0, m_restingX + width() / 2.0);
    setOpacity(this, std::max(0.0, 1 - std::abs(offset) / reach));
}

void SwipableView::dragDidEnd(int distance)
{
    if (std::abs(distance) <= width() / 2) {
        m_springBack.start({.duration = 250ms}, [this, distance](double progress) {
            setOffset(qRound(distance * (1 - progress)));
        });
        return;
    }
    setOpacity(this, 0);
    // A copy is called, as the action may destroy this view and its member.
    if (const auto action = viewDismissAction)
        action();
}

} // namespace kivo
