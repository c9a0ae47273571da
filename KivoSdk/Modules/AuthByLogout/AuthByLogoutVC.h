#pragma once

#include "KivoSdk/Modules/AuthByLogout/AuthByLogoutPresenter.h"
#include "KivoSdk/Presentation/ContentVC.h"

namespace kivo {

class AuthByLogoutVC final : public ContentVC {
public:
    AuthByLogoutVC(std::shared_ptr<AuthByLogoutPresenter> presenter,
                   std::shared_ptr<AnalyticsManager> analytics);

    double heightShare() const override { return standardHeightShare; }

private:
    void viewDidLoad() override;

    std::shared_ptr<AuthByLogoutPresenter> m_presenter;
};

} // namespace kivo
