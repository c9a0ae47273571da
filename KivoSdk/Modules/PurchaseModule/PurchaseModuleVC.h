#pragma once

#include "KivoSdk/Modules/PurchaseModule/PurchaseModulePresenter.h"
#include "KivoSdk/Presentation/ModuleVC.h"

namespace kivo {

class BonusesView;
class CompactCollectionView;
class LevelsView;

class PurchaseModuleVC final : public ModuleVC {
public:
    enum class Style { order, instalments };

    explicit PurchaseModuleVC(std::shared_ptr<PurchaseModulePresenter> presenter);

    /// The same items again leave the carousel on its page.
    void setItems(std::vector<PurchaseModel> items, Style style);
    void setEarnedPoints(const QString& points);

private:
    void viewDidLoad() override;
    void placeBanner(Style style);

    std::shared_ptr<PurchaseModulePresenter> m_presenter;
    std::vector<PurchaseModel> m_items;
    CompactCollectionView* m_carousel = nullptr;
    LevelsView* m_levelsView = nullptr;
    BonusesView* m_bonusesView = nullptr;
};

} // namespace kivo
