/*
 * Declares the cards list screen. Its widget pointers stay null until `viewDidLoad` makes them,
 * and `reloadCards` uses them without a test, so it must not be called earlier.
 */
#pragma once

#include "KivoSdk/Modules/Cards/CardsPresenter.h"
#include "KivoSdk/Presentation/ContentVC.h"

namespace kivo {

class ContentTableView;
class DefaultButton;
class Label;

class CardsVC final : public ContentVC {
public:
    CardsVC(std::shared_ptr<CardsPresenter> presenter, std::shared_ptr<AnalyticsManager> analytics);

    void reloadCards();

private:
    void viewDidLoad() override;
    std::vector<QWidget*> makeRows();

    std::shared_ptr<CardsPresenter> m_presenter;
    Label* m_titleLabel = nullptr;
    Label* m_costLabel = nullptr;
    ContentTableView* m_tableView = nullptr;
    DefaultButton* m_backButton = nullptr;
};

} // namespace kivo
