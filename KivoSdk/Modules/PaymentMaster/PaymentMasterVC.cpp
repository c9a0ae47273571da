#include "KivoSdk/Modules/PaymentMaster/PaymentMasterVC.h"

#include "KivoSdk/DesignSystem/DefaultButton.h"
#include "Platform/View/Placement.h"
#include "Platform/View/StackView.h"

#include <utility>

namespace kivo {

PaymentMasterVC::PaymentMasterVC(std::shared_ptr<PaymentMasterPresenter> presenter,
                                 std::shared_ptr<AnalyticsManager> analytics, Blocks heading, Blocks controls)
    : ContentVC(presenter->analyticsName(), std::move(analytics))
    , m_presenter(std::move(presenter))
    , m_heading(std::move(heading))
    , m_controls(std::move(controls))
    , m_heightShare(m_presenter->heightShare())
{
}

void PaymentMasterVC::viewDidLoad()
{
    ContentVC::viewDidLoad();

    auto* column = new StackView(Qt::Vertical);
    place(column, view()).top().sides();
    const auto adopt = [&](Blocks blocks) {
        for (auto& owned : blocks) {
            auto* block = owned.release();
            addChild(block);
            column->add(block->view());
        }
    };
    adopt(std::exchange(m_heading, {}));
    column->box()->addSpacing(12);
    column->box()->addStretch(1);
    adopt(std::exchange(m_controls, {}));

    auto* cancelButton = new DefaultButton(DefaultButtonAppearance::cancel, m_presenter->cancelTitle(),
                                           [this] { m_presenter->closeTapped(); });
    place(cancelButton, view()).below(column, 8).sides(16).height(DefaultButton::standardHeight).bottom();
}

} // namespace kivo
