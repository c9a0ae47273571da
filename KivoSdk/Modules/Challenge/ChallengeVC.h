/*
 * Declares the screen that shows the challenge form. It has no state beyond the presenter, which
 * supplies the form and takes the taps.
 */
#pragma once

#include "KivoSdk/Modules/Challenge/ChallengePresenter.h"
#include "KivoSdk/Presentation/ContentVC.h"

namespace kivo {

class ChallengeVC final : public ContentVC {
public:
    ChallengeVC(std::shared_ptr<ChallengePresenter> presenter, std::shared_ptr<AnalyticsManager> analytics);

    double heightShare() const override { return standardHeightShare; }

private:
    void viewDidLoad() override;
    QWidget* makeInfoStack(const FormParameters& form);

    // Shared ownership keeps the presenter alive for the button callbacks, which reach it through
    // this view.
    std::shared_ptr<ChallengePresenter> m_presenter;
};

} // namespace kivo
