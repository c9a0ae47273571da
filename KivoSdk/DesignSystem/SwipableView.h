#pragma once

#include "KivoSdk/DesignSystem/PanelView.h"
#include "Platform/View/Animation.h"

#include <functional>

namespace kivo {

/// A plate that follows a sideways drag, fading towards the edges of its parent. Let go further from its
/// place than half its width, it is dismissed; otherwise it springs back.
class SwipableView : public PanelView {
    Q_OBJECT

public:
    explicit SwipableView(ColorAsset color = Asset::Palette::clear, double cornerRadius = 0);

    /// Called with the view invisible. It may destroy the view.
    std::function<void()> viewDismissAction;

private:
    void setOffset(int offset);
    void dragDidEnd(int distance);

    int m_restingX = 0;
    Animation m_springBack;
};

} // namespace kivo
