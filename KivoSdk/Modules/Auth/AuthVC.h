#pragma once

#include "KivoSdk/Modules/Auth/AuthPresenter.h"
#include "KivoSdk/Presentation/ContentVC.h"
#include "Platform/Time/Timer.h"

namespace kivo {

class AnimationView;
class DefaultButton;
class Label;

/// The splash that shows while the SDK finds out who the customer is.
class AuthVC final : public ContentVC {
public:
    AuthVC(std::shared_ptr<AuthPresenter> presenter, std::shared_ptr<AnalyticsManager> analytics);

    double heightShare() const override { return standardHeightShare; }

    void setLocalSessionId(const QString& identifier);
    void showCancelButton();
    void hideCancelButton();

private:
    void viewDidLoad() override;
    void viewDidAppear() override;

    std::shared_ptr<AuthPresenter> m_presenter;
    AnimationView* m_logoImage = nullptr;
    Label* m_localSessionIdLabel = nullptr;
    DefaultButton* m_cancelButton = nullptr;
    Timer m_splashDelay;
};

} // namespace kivo
