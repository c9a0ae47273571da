/*
 * Declares the logout screen, which shares ownership of its presenter and keeps its own user value
 * for choosing the avatar when the view loads.
 */
#pragma once

#include "KivoSdk/Modules/Logout/LogoutPresenter.h"
#include "KivoSdk/Presentation/ContentVC.h"

namespace kivo {

class LogoutVC final : public ContentVC {
public:
    LogoutVC(std::shared_ptr<LogoutPresenter> presenter, UserInfo user,
             std::shared_ptr<AnalyticsManager> analytics);

    double heightShare() const override { return standardHeightShare; }

private:
    void viewDidLoad() override;

    std::shared_ptr<LogoutPresenter> m_presenter;
    UserInfo m_user;
};

} // namespace kivo
