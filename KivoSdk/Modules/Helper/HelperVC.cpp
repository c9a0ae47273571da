/*
 * Builds the debit card offer screen: the banner's picture and texts in the middle, the buttons at
 * the bottom. What appears depends on two separate answers from the presenter, one for the banner
 * and one for the main button, while the return button is there in either case.
 */
#include "KivoSdk/Modules/Helper/HelperVC.h"

#include "KivoSdk/DesignSystem/DefaultButton.h"
#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/DesignSystem/RemoteImageView.h"
#include "KivoSdk/Resources/L10n.h"
#include "Platform/View/Placement.h"
#include "Platform/View/StackView.h"

namespace kivo {

namespace {

constexpr QSize pictureSize(276, 176);

// The picture has a fixed size, so the texts below it do not jump when the remote image arrives.
QWidget* makeOffer(const BannerList& banner)
{
    auto* imageView = new RemoteImageView;
    imageView->setFixedSize(pictureSize);
    imageView->setImageFrom(banner.iconURL);
    auto* titleLabel =
        new Label({.font = Fonts::textSemibold24, .alignment = Qt::AlignHCenter, .lines = 0}, banner.header);
    auto* subtitleLabel =
        new Label({.font = Fonts::textMedium15, .alignment = Qt::AlignHCenter, .lines = 0}, banner.text);

    auto* offer = new StackView(Qt::Vertical, 10);
    offer->add(imageView, Qt::AlignHCenter);
    offer->add(new StackView(Qt::Vertical, 12, {titleLabel, subtitleLabel}));
    return offer;
}

} // namespace

HelperVC::HelperVC(std::shared_ptr<HelperPresenter> presenter, std::shared_ptr<AnalyticsManager> analytics)
    : ContentVC(AnlyticsViewName::HelpersView, std::move(analytics))
    , m_presenter(std::move(presenter))
{
}

void HelperVC::viewDidLoad()
{
    ContentVC::viewDidLoad();
    // Comes before the buttons exist, so the router behind the presenter has its view controller
    // by the time a tap can need it.
    m_presenter->viewDidLoad(this);

    auto* content = new StackView(Qt::Vertical);
    content->box()->addStretch(1);
    // Without a banner the middle holds just the two stretches, which still push the buttons down.
    // With one, the equal stretches centre it.
    if (const auto banner = m_presenter->banner())
        content->add(makeOffer(*banner));
    content->box()->addStretch(1);

    auto* buttonStack = new StackView(Qt::Vertical);
    // The stack pointer is captured by value. The helper gives both buttons the same height.
    const auto addButton = [buttonStack](DefaultButton* button) {
        button->setFixedHeight(DefaultButton::standardHeight);
        buttonStack->add(button);
    };
    if (m_presenter->offersCard()) {
        addButton(new DefaultButton(DefaultButtonAppearance::full, L10n::Cards::newTitle(),
                                    [this] { m_presenter->mainButtonTapped(); }));
    }
    addButton(new DefaultButton(DefaultButtonAppearance::cancel, L10n::Common::returnTitle(),
                                [this] { m_presenter->cancelTapped(); }));

    auto* column = new StackView(Qt::Vertical, 24, {content, buttonStack});
    // Spare height goes to the content, so the buttons keep their own height at the bottom edge.
    column->box()->setStretchFactor(content, 1);
    place(column, view()).top(24).sides(16).bottom();
}

} // namespace kivo
