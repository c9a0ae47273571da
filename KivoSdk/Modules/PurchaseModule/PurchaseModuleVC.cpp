#include "KivoSdk/Modules/PurchaseModule/PurchaseModuleVC.h"

#include "KivoSdk/DesignSystem/BonusesView.h"
#include "KivoSdk/DesignSystem/CompactCollectionView.h"
#include "KivoSdk/Modules/PurchaseModule/LevelsView.h"
#include "KivoSdk/Resources/L10n.h"
#include "Platform/View/Opacity.h"
#include "Platform/View/Placement.h"

namespace kivo {

namespace {

constexpr int sideInset = 32;
constexpr int carouselHeight = 68;
/// The banner lies this far under the instalments, or this far up in the room that a lone amount leaves.
constexpr int bannerOffset = 25;

} // namespace

PurchaseModuleVC::PurchaseModuleVC(std::shared_ptr<PurchaseModulePresenter> presenter)
    : m_presenter(std::move(presenter))
{
}

void PurchaseModuleVC::viewDidLoad()
{
    m_carousel = new CompactCollectionView(CompactCollectionView::Scrolling::paging);
    m_carousel->setAccessibleName(L10n::Accessibility::amountToPay());
    m_levelsView = new LevelsView(m_presenter->instalmentCount());
    m_bonusesView = new BonusesView;
    setOpacity(m_levelsView, 0);
    connect(m_carousel, &CompactCollectionView::currentPageChanged, m_levelsView,
            &LevelsView::setActiveLevel);

    place(m_carousel, view()).top(4).sides(sideInset).height(carouselHeight);
    place(m_levelsView, view()).below(m_carousel, 4).left(sideInset);
    placeBanner(Style::order);

    m_presenter->viewDidLoad(this);
}

void PurchaseModuleVC::setItems(std::vector<PurchaseModel> items, Style style)
{
    if (items == m_items)
        return;
    m_items = std::move(items);

    std::vector<QWidget*> cells;
    for (const auto& item : m_items)
        cells.push_back(new PurchaseCell(item));
    m_carousel->setCells(cells);

    placeBanner(style);
    fade(m_levelsView, style == Style::instalments ? 1 : 0);
}

void PurchaseModuleVC::setEarnedPoints(const QString& points)
{
    m_bonusesView->setPoints(points);
}

void PurchaseModuleVC::placeBanner(Style style)
{
    const int offset = style == Style::instalments ? bannerOffset : -bannerOffset;
    place(m_bonusesView, view()).reset().below(m_carousel, offset).left(sideInset).bottom(5);
}

} // namespace kivo
