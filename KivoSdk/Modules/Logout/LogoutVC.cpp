/*
 * Builds the logout screen when its view loads, with avatar, name, phone, hint and two buttons
 * from the top down. The texts come from the presenter, the avatar from the user given to the
 * constructor, and both buttons call back into the presenter.
 */
#include "KivoSdk/Modules/Logout/LogoutVC.h"

#include "KivoSdk/DesignSystem/DefaultButton.h"
#include "KivoSdk/DesignSystem/HintBannerView.h"
#include "KivoSdk/DesignSystem/ImageView.h"
#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/Resources/L10n.h"
#include "Platform/View/Placement.h"
#include "Platform/View/StackView.h"

namespace kivo {

namespace {

// Gender 0 gives the female image and 1 the male one; any other value, such as 2, gives the
// neutral one.
ImageAsset avatarOf(const UserInfo& user)
{
    if (user.gender == 0)
        return Asset::Image::female;
    return user.gender == 1 ? Asset::Image::male : Asset::Image::neutral;
}

} // namespace

LogoutVC::LogoutVC(std::shared_ptr<LogoutPresenter> presenter, UserInfo user,
                   std::shared_ptr<AnalyticsManager> analytics)
    : ContentVC(AnlyticsViewName::ProfileView, std::move(analytics))
    , m_presenter(std::move(presenter))
    , m_user(std::move(user))
{
}

void LogoutVC::viewDidLoad()
{
    ContentVC::viewDidLoad();

    auto* avatar = new ImageView(avatarOf(m_user));
    auto* name =
        new Label({.font = Fonts::textSemibold20, .alignment = Qt::AlignHCenter}, m_presenter->fullName());
    auto* phone = new Label(
        {.font = Fonts::textMedium17, .color = Asset::Palette::grayPrimary, .alignment = Qt::AlignHCenter},
        m_presenter->phoneNumber());
    auto* hint = new HintBannerView(m_presenter->hint());

    auto* backButton = new DefaultButton(DefaultButtonAppearance::full, L10n::Logout::buttonLogoutBack(),
                                         [this] { m_presenter->back(); });
    auto* logoutButton = new DefaultButton(DefaultButtonAppearance::orangeBack, L10n::Logout::buttonLogout(),
                                           [this] { m_presenter->logout(); });
    auto* buttons = new StackView(Qt::Vertical, 4, {backButton, logoutButton});

    place(avatar, view()).top(130).center(KWAxis::x).size(144, 144);
    place(name, view()).below(avatar, 24).sides(16);
    place(phone, view()).below(name, 8).sides(16);
    // The distance to the phone is a minimum of 28. The buttons are fixed to the bottom and the
    // hint sits above them, so spare height collects between phone and hint.
    place(hint, view()).pin(KWEdge::top, KWEdge::bottom, phone, 28, Relation::greaterThanOrEqual).sides(16);
    place(buttons, view()).below(hint, 28).sides(16).bottom();

    // The text getters used above do not need the view, but the button actions do, so it is handed
    // over before a button can be tapped.
    m_presenter->viewDidLoad(this);
}

} // namespace kivo
