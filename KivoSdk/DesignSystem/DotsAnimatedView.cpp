#include "KivoSdk/DesignSystem/DotsAnimatedView.h"

#include "KivoSdk/DesignSystem/PanelView.h"

namespace kivo {

namespace {
constexpr int dotsCount = 3;
constexpr int dotSize = 6;
constexpr int dotSpacing = 5;
} // namespace

DotsAnimatedView::DotsAnimatedView()
    : StackView(Qt::Horizontal, dotSpacing)
{
    for (int index = 0; index < dotsCount; ++index) {
        auto* dot = new PanelView(Asset::Palette::blackPrimory, dotSize / 2.0);
        dot->setFixedSize(dotSize, dotSize);
        add(dot);
    }
}

} // namespace kivo
