#pragma once

#include "KivoSdk/Modules/SeamlessSpreading/SeamlessSpreadingPresenter.h"
#include "KivoSdk/Presentation/ContentVC.h"

namespace kivo {

class SeamlessSpreadingVC final : public ContentVC {
public:
    SeamlessSpreadingVC(std::shared_ptr<SeamlessSpreadingPresenter> presenter,
                        std::shared_ptr<AnalyticsManager> analytics);

    double heightShare() const override { return standardHeightShare; }

private:
    void viewDidLoad() override;

    std::shared_ptr<SeamlessSpreadingPresenter> m_presenter;
};

} // namespace kivo
