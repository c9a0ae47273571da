/*
 * Shows the selected card as a single row, passes its tap to the presenter, and asks the presenter
 * for a fresh model on each reload.
 */
#include "KivoSdk/Modules/CardModule/CardModuleVC.h"

#include "KivoSdk/DesignSystem/PaymentCardCell.h"
#include "Platform/View/Placement.h"
#include "Platform/View/StackView.h"

namespace kivo {

CardModuleVC::CardModuleVC(std::shared_ptr<CardModulePresenter> presenter)
    : m_presenter(std::move(presenter))
{
}

void CardModuleVC::viewDidLoad()
{
    m_cell = new PaymentCardCell;
    m_cell->addAction([this] { m_presenter->didTapCard(); });

    // In a stack, a hidden row gives up its room.
    place(new StackView(Qt::Vertical, 0, {m_cell}), view()).top().sides(16).bottom();

    m_presenter->viewDidLoad(this);
}

void CardModuleVC::reloadCard()
{
    // `m_cell` is null until the view has loaded.
    if (!isViewLoaded())
        return;
    const auto model = m_presenter->cardModel();
    // With no card selected, the row is hidden and its old content stays unseen.
    m_cell->setVisible(model.has_value());
    if (model)
        m_cell->configure(*model);
}

} // namespace kivo
