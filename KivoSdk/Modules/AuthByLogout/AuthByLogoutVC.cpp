#include "KivoSdk/Modules/AuthByLogout/AuthByLogoutVC.h"

#include "KivoSdk/DesignSystem/DefaultButton.h"
#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/Resources/L10n.h"
#include "Platform/View/Placement.h"
#include "Platform/View/StackView.h"

namespace kivo {

AuthByLogoutVC::AuthByLogoutVC(std::shared_ptr<AuthByLogoutPresenter> presenter,
                               std::shared_ptr<AnalyticsManager> analytics)
    : ContentVC(AnlyticsViewName::AuthByLogoutView, std::move(analytics), ReportedEvents::appeared)
    , m_presenter(std::move(presenter))
{
}

void AuthByLogoutVC::viewDidLoad()
{
    ContentVC::viewDidLoad();

    auto* title = new Label({.font = Fonts::textSemibold24, .alignment = Qt::AlignHCenter, .lines = 0},
                            m_presenter->title());
    auto* buttons = new StackView(Qt::Vertical);
    buttons->add(new DefaultButton(DefaultButtonAppearance::full, L10n::Auth::buttonAuthByLogout(),
                                   [this] { m_presenter->authorize(); }));
    buttons->add(new DefaultButton(DefaultButtonAppearance::clear, L10n::Alert::buttonCloseTitle(),
                                   [this] { m_presenter->close(); }));

    place(title, view()).top().sides(16);
    place(buttons, view()).below(title).sides(16).height(2 * DefaultButton::standardHeight).bottom();

    m_presenter->viewDidLoad(this);
}

} // namespace kivo
