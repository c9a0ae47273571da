/*
 * Shows a centred text and dismisses its own sheet through the root screen after two seconds,
 * without reporting to analytics.
 */
#include "KivoSdk/Presentation/FakeViewController.h"

#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/Presentation/RootVC.h"
#include "KivoSdk/Resources/L10n.h"
#include "Platform/View/Placement.h"

using namespace std::chrono_literals;

namespace kivo {

FakeViewController::FakeViewController(Answer<> completion)
    : ContentVC(AnlyticsViewName::None, nullptr, ReportedEvents::none)
    , m_completion(std::move(completion))
{
}

void FakeViewController::viewDidLoad()
{
    ContentVC::viewDidLoad();

    auto* title = new Label({.font = Fonts::textRegular15, .alignment = Qt::AlignHCenter, .lines = 3},
                            L10n::Fake::title());
    place(title, view()).center(KWAxis::y).sides(20);

    // The time runs from the loading of the view and not from its appearance, so the slide-in can
    // take up part of it.
    m_timer.start(2s, [this] { contentNC()->rootVC()->dismiss(contentNC(), m_completion); });
}

} // namespace kivo
