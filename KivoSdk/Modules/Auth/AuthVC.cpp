#include "KivoSdk/Modules/Auth/AuthVC.h"

#include "KivoSdk/DesignSystem/AnimationView.h"
#include "KivoSdk/Presentation/LocalSessionIdLabel.h"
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

void AuthVC::viewDidLoad()
{
    ContentVC::viewDidLoad();

    m_logoImage = AnimationView::makeSplash();
    m_localSessionIdLabel = makeLocalSessionIdLabel({});
    place(m_logoImage, view()).size(96, 48).center();
    place(m_localSessionIdLabel, view()).sides(16).bottom(8);

    m_presenter->viewDidLoad(this);
}

void AuthVC::viewDidAppear()
{
    ContentVC::viewDidAppear();
    m_splashDelay.start(500ms, [this] { m_logoImage->play(AnimationView::Playback::loop); });
}

} // namespace kivo
