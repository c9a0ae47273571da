/*
 * Lays out the challenge screen from the form that the presenter supplies: the texts and an
 * optional inform button above, the confirm and decline buttons below. Taps go straight back to
 * the presenter, which decides what they mean. The form is read once while the screen loads, so a
 * later change to it would not show here.
 */
#include "KivoSdk/Modules/Challenge/ChallengeVC.h"

#include "KivoSdk/DesignSystem/DefaultButton.h"
#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/Modules/Challenge/InfoAlertView.h"
#include "KivoSdk/Resources/L10n.h"
#include "Platform/View/Placement.h"
#include "Platform/View/StackView.h"

namespace kivo {

namespace {

// A title made of spaces counts as missing: "  " gives the standard title. Trimming serves just
// the test, so " Pay " is returned with its spaces.
QString titleOr(const std::optional<QString>& title, const QString& standard)
{
    return title && !title->trimmed().isEmpty() ? *title : standard;
}

} // namespace

// The base class is initialised before the member, so analyticsName() is read while the pointer is
// still set. The move into m_presenter comes after that.
ChallengeVC::ChallengeVC(std::shared_ptr<ChallengePresenter> presenter,
                         std::shared_ptr<AnalyticsManager> analytics)
    : ContentVC(presenter->analyticsName(), std::move(analytics))
    , m_presenter(std::move(presenter))
{
}

void ChallengeVC::viewDidLoad()
{
    ContentVC::viewDidLoad();

    const auto form = m_presenter->form();
    auto* infoStack = makeInfoStack(form);
    // A button that the bank left without a title still says what it does, to the eye and to a screen reader.
    auto* nextButton = new DefaultButton(DefaultButtonAppearance::full,
                                         titleOr(form.buttonConfirmText, L10n::Otp::nextButtonTitle()),
                                         [this] { m_presenter->confirmTapped(); });
    auto* backButton = new DefaultButton(DefaultButtonAppearance::info,
                                         titleOr(form.buttonDeclineText, L10n::Common::cancelPayTitle()),
                                         [this] { m_presenter->declineTapped(); });

    place(infoStack, view()).top().sides(16);
    place(nextButton, view()).below(infoStack, 4).sides(16).height(DefaultButton::standardHeight);
    place(backButton, view()).below(nextButton, 4).sides(16).height(DefaultButton::standardHeight).bottom();

    // Comes last, so the presenter receives a view whose texts and buttons are already in place.
    m_presenter->viewDidLoad(this);
}

QWidget* ChallengeVC::makeInfoStack(const FormParameters& form)
{
    auto* stack = new StackView(Qt::Vertical, 8);
    // In a low window the texts keep clear of the grabber and the buttons.
    stack->box()->setContentsMargins(0, 24, 0, 24);
    // This stretch and the one at the end share the spare height, which keeps the texts in the
    // middle.
    stack->box()->addStretch();
    stack->add(new Label({.font = Fonts::textSemibold20, .alignment = Qt::AlignHCenter, .lines = 3},
                         form.header.value_or(QString())));
    stack->add(new PaddingLabel({.font = Fonts::textMedium15,
                                 .color = Asset::Palette::grayPrimary,
                                 .alignment = Qt::AlignHCenter,
                                 .lines = 0},
                                form.text.value_or(QString())));
    if (form.buttonInformText)
        stack->add(new InfoAlertView(*form.buttonInformText, [this] { m_presenter->informTapped(); }),
                   Qt::AlignHCenter);
    stack->box()->addStretch();
    return stack;
}

} // namespace kivo
