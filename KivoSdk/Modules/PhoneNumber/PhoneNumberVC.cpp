#include "KivoSdk/Modules/PhoneNumber/PhoneNumberVC.h"

#include "KivoSdk/DesignSystem/DefaultButton.h"
#include "KivoSdk/DesignSystem/LinkLabel.h"
#include "KivoSdk/Resources/L10n.h"
#include "Platform/View/Placement.h"

namespace kivo {

PhoneNumberVC::PhoneNumberVC(std::shared_ptr<PhoneNumberPresenter> presenter,
                             std::shared_ptr<AnalyticsManager> analytics)
    : ContentVC(AnlyticsViewName::AuthView, std::move(analytics))
    , m_presenter(std::move(presenter))
{
}

void PhoneNumberVC::viewDidLoad()
{
    ContentVC::viewDidLoad();

    auto* title =
        new Label({.font = Fonts::textMedium15, .alignment = Qt::AlignHCenter}, L10n::PhoneNumber::title());
    m_phoneField = new PhoneTextFieldView;
    connect(m_phoneField, &PhoneTextFieldView::returnPressed, this,
            [this] { m_presenter->nextButtonDidTap(); });
    m_errorLabel =
        new Label({.font = Fonts::textMedium15, .color = Asset::Palette::red, .alignment = Qt::AlignHCenter});

    auto* agreement = new LinkLabel({.font = Fonts::textMedium12,
                                     .color = Asset::Palette::grayPrimary,
                                     .alignment = Qt::AlignJustify,
                                     .lines = 0});
    agreement->setLinkedText(m_presenter->agreement().value_or(QString()));
    agreement->linkTapped = [this](const QString& link, const QString&) { m_presenter->linkDidTap(link); };

    auto* nextButton = new DefaultButton(DefaultButtonAppearance::full, L10n::Otp::nextButtonTitle(),
                                         [this] { m_presenter->nextButtonDidTap(); });
    auto* closeButton = new DefaultButton(DefaultButtonAppearance::cancel, m_presenter->closeTitle(),
                                          [this] { m_presenter->close(); });

    place(title, view()).top(20).sides(16);
    place(m_phoneField, view()).below(title, 20).center(KWAxis::x);
    place(m_errorLabel, view()).below(m_phoneField, 20).sides(16);
    place(agreement, view()).below(m_errorLabel, 20).sides(16);
    place(nextButton, view()).below(agreement, 20).sides(16);
    place(closeButton, view()).below(nextButton, 20).sides(16).bottom(8);

    m_presenter->viewDidLoad(this);
}

void PhoneNumberVC::viewDidAppear()
{
    ContentVC::viewDidAppear();
    if (!m_phoneField->phone())
        m_phoneField->setFocus();
}

} // namespace kivo
