#include "KivoSdk/Modules/AuthByLogout/AuthByLogoutVC.h"

#include "KivoSdk/DesignSystem/DefaultButton.h"
#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/Resources/L10n.h"
#include "Platform/View/Placement.h"
#include "Platform/View/StackView.h"
#include "Platform/View/View.h"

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

    // The title stands in the middle of the space that the buttons leave, whatever the height of the sheet.
    auto* space = new View;
    place(buttons, view()).sides(16).height(2 * DefaultButton::standardHeight).bottom();
    place(space, view()).top().sides().above(buttons);
    place(title, space).sides(16).center(KWAxis::y);

    m_presenter->viewDidLoad(this);
}

} // namespace kivo
