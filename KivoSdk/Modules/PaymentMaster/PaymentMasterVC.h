#pragma once

#include "KivoSdk/Modules/PaymentMaster/PaymentMasterPresenter.h"
#include "KivoSdk/Presentation/ModuleVC.h"

#include <memory>
#include <vector>

namespace kivo {

/// The payment screen: a column of blocks over a cancel button. The heading hangs from the top and the
/// controls stand on the button, so spare height goes between the two.
class PaymentMasterVC final : public ContentVC {
public:
    using Blocks = std::vector<std::unique_ptr<ModuleVC>>;

    PaymentMasterVC(std::shared_ptr<PaymentMasterPresenter> presenter,
                    std::shared_ptr<AnalyticsManager> analytics, Blocks heading, Blocks controls);

    double heightShare() const override { return m_heightShare; }

private:
    void viewDidLoad() override;

    std::shared_ptr<PaymentMasterPresenter> m_presenter;
    /// Both are emptied when the view loads, and the blocks become children.
    Blocks m_heading;
    Blocks m_controls;
    double m_heightShare;
};

} // namespace kivo
