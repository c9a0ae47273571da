#include "KivoSdk/Modules/PurchaseModule/LevelsView.h"

#include "KivoSdk/DesignSystem/PanelView.h"
#include "Platform/View/Opacity.h"
#include "Platform/View/Placement.h"

namespace kivo {

namespace {

constexpr QSize barSize(16, 6);
constexpr int barRadius = 3;
constexpr int barSpacing = 5;

} // namespace

LevelsView::LevelsView(int levelsCount)
    : StackView(Qt::Horizontal, barSpacing)
{
    for (int level = 0; level < levelsCount; ++level) {
        auto* bar = new PanelView(Asset::Palette::grayLight, barRadius);
        bar->setFixedSize(barSize);
        add(bar);

        auto* mark = m_marks.emplace_back(new PanelView(Asset::Palette::greenPrimary, barRadius));
        place(mark, bar).pinEdges();
        setOpacity(mark, level == 0 ? 1 : 0);
    }
}

void LevelsView::setActiveLevel(int index)
{
    if (index >= std::ssize(m_marks))
        return;
    for (int level = 0; auto* mark : m_marks)
        fade(mark, level++ == index ? 1 : 0);
}

} // namespace kivo
