#include "KivoSdk/Modules/Auth/AuthVC.h"

#include "KivoSdk/DesignSystem/AnimationView.h"
#include "KivoSdk/DesignSystem/DefaultButton.h"
#include "KivoSdk/Presentation/LocalSessionIdLabel.h"
#include "KivoSdk/Resources/L10n.h"
#include "Platform/View/Opacity.h"
#include "Platform/View/Placement.h"

using namespace std::chrono_literals;

namespace kivo {

AuthVC::AuthVC(std::shared_ptr<AuthPresenter> presenter, std::shared_ptr<AnalyticsManager> analytics)
    : ContentVC(AnlyticsViewName::AuthView, std::move(analytics))
    , m_presenter(std::move(presenter))
{
}

void AuthVC::setLocalSessionId(const QString& identifier)
{
    m_localSessionIdLabel->setText(identifier);
}

void AuthVC::showCancelButton()
{
    // It fades in, so that it does not flash for a bank app that is missing.
    setOpacity(m_cancelButton, 0);
    m_cancelButton->show();
    fade(m_cancelButton, 1, {.delay = 250ms});
}

void AuthVC::hideCancelButton()
{
    m_cancelButton->hide();
}

void AuthVC::viewDidLoad()
{
    ContentVC::viewDidLoad();

    m_logoImage = AnimationView::makeSplash();
    m_localSessionIdLabel = makeLocalSessionIdLabel({});
    m_cancelButton = new DefaultButton(DefaultButtonAppearance::info, L10n::Common::cancelPayTitle(),
                                       [this] { m_presenter->cancelTapped(); });
    place(m_logoImage, view()).size(96, 48).center();
    place(m_localSessionIdLabel, view()).sides(16).bottom(8);
    place(m_cancelButton, view()).sides(16).above(m_localSessionIdLabel, 8);
    hideCancelButton();

    m_presenter->viewDidLoad(this);
}

void AuthVC::viewDidAppear()
{
    ContentVC::viewDidAppear();
    m_splashDelay.start(500ms, [this] { m_logoImage->play(AnimationView::Playback::loop); });
}

} // namespace kivo
