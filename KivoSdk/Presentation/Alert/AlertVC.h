#pragma once

#include "KivoSdk/Presentation/Alert/AlertPresenter.h"
#include "KivoSdk/Presentation/ContentVC.h"
#include "Platform/View/Animation.h"

namespace kivo {

class AnimationView;

/// A result or an error: an animation, a title, a subtitle and buttons.
class AlertVC final : public ContentVC {
public:
    AlertVC(std::shared_ptr<AlertPresenter> presenter, std::shared_ptr<AnalyticsManager> analytics);

    double heightShare() const override { return standardHeightShare; }
    ImageAsset backgroundImage() const override;

private:
    void viewDidLoad() override;
    QWidget* makeContent();
    QWidget* makeTexts() const;
    QWidget* makeAnimation();
    QWidget* makeButtons() const;

    std::shared_ptr<AlertPresenter> m_presenter;
};

} // namespace kivo
