/*
 * Declares the debit card offer screen, a passive view that asks its presenter for the banner and
 * passes the taps on to it.
 */
#pragma once

#include "KivoSdk/Modules/Helper/HelperPresenter.h"
#include "KivoSdk/Presentation/ContentVC.h"

namespace kivo {

class HelperVC final : public ContentVC {
public:
    HelperVC(std::shared_ptr<HelperPresenter> presenter, std::shared_ptr<AnalyticsManager> analytics);

    double heightShare() const override { return standardHeightShare; }

private:
    void viewDidLoad() override;

    std::shared_ptr<HelperPresenter> m_presenter;
};

} // namespace kivo
