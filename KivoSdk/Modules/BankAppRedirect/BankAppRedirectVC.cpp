/*
 * Builds the screen that names the bank's app before the customer is sent there, with a label for
 * the local session id and two buttons, one to go on and one to cancel. The view decides nothing
 * itself: both taps go straight to the presenter, which gets the view last, when all of its parts
 * are in place.
 */
#include "KivoSdk/Modules/BankAppRedirect/BankAppRedirectVC.h"

#include "KivoSdk/DesignSystem/DefaultButton.h"
#include "KivoSdk/Presentation/LocalSessionIdLabel.h"
#include "KivoSdk/Resources/L10n.h"
#include "KivoSdk/Resources/ProductWords.h"
#include "Platform/View/Placement.h"
#include "Platform/View/StackView.h"

namespace kivo {

BankAppRedirectVC::BankAppRedirectVC(std::shared_ptr<BankAppRedirectPresenter> presenter,
                                     std::shared_ptr<AnalyticsManager> analytics)
    : ContentVC(AnlyticsViewName::BankAppRedirectView, std::move(analytics))
    , m_presenter(std::move(presenter))
{
}

void BankAppRedirectVC::viewDidLoad()
{
    ContentVC::viewDidLoad();

    auto* header = new Label(
        {.font = {FontFamily::KWSansDisplay::semibold, 20}, .alignment = Qt::AlignHCenter, .lines = 0},
        L10n::Alert::redirectToAppTitle() + u'\n' + ProductWords::onlineBankAppName.toString());
    auto* localSessionId = makeLocalSessionIdLabel(m_presenter->localSessionId());

    auto* buttons = new StackView(Qt::Vertical, 2);
    buttons->add(new DefaultButton(DefaultButtonAppearance::blackBack, L10n::Alert::buttonRedirectTitle(),
                                   [this] { m_presenter->redirectTapped(); }));
    buttons->add(new DefaultButton(DefaultButtonAppearance::info, L10n::Common::cancelPayTitle(),
                                   [this] { m_presenter->cancelTapped(); }));

    // Each part hangs from the one above it, and the buttons also hold the bottom edge, so the
    // chain ties the height of the view to its content.
    place(header, view()).top(44).sides(16);
    place(localSessionId, view()).below(header, 36).sides(16);
    place(buttons, view()).below(localSessionId, 16).sides(16).bottom(16);

    m_presenter->viewDidLoad(this);
}

} // namespace kivo
