/*
 * Lays out the merchant header when the view loads: logo at the top left, profile button at the
 * top right, shop name under the logo. The merchant is read once, at the end of loading, so a
 * later change of the user does not reach these views from here.
 */
#include "KivoSdk/Modules/MerchInfoModule/MerchInfoModuleVC.h"

#include "KivoSdk/DesignSystem/ActionButton.h"
#include "KivoSdk/DesignSystem/Label.h"
#include "KivoSdk/DesignSystem/PanelView.h"
#include "KivoSdk/DesignSystem/RemoteImageView.h"
#include "KivoSdk/Resources/L10n.h"
#include "Platform/View/Placement.h"

namespace kivo {

namespace {

constexpr int topInset = 36;
constexpr int sideInset = 32;
constexpr int logoSide = 52;
constexpr int logoCornerRadius = 16;
constexpr int profileSide = 36;

} // namespace

MerchInfoModuleVC::MerchInfoModuleVC(std::shared_ptr<MerchInfoModulePresenter> presenter)
    : m_presenter(std::move(presenter))
{
}

void MerchInfoModuleVC::viewDidLoad()
{
    auto* logo = new RemoteImageView;
    logo->setCornerRadius(logoCornerRadius);
    // A clear panel that carries only the border. It shares the logo's position, size and radius,
    // so that the outline follows the picture's edge.
    auto* logoFrame = new PanelView(Asset::Palette::clear, logoCornerRadius);
    logoFrame->setBorder(Asset::Palette::grayDisabled, 1);
    auto* shopLabel = new Label({.font = Fonts::textMedium13, .color = Asset::Palette::grayPrimary});
    auto* profileButton = new ActionButton(Asset::Image::user, L10n::Accessibility::profile(),
                                           [this] { m_presenter->didTapProfile(); });
    // Half of 36 is 18, which turns the square button into a circle.
    profileButton->setCornerRadius(profileSide / 2.0);

    place(logo, view()).top(topInset).left(sideInset).size(logoSide, logoSide);
    place(logoFrame, view()).top(topInset).left(sideInset).size(logoSide, logoSide);
    place(shopLabel, view()).below(logo, 16).left(sideInset).right().bottom();
    place(profileButton, view()).top(topInset).right(sideInset).size(profileSide, profileSide);

    // Without a merchant the layout stays as it is, with no name or picture set.
    if (const auto merchant = m_presenter->merchant()) {
        shopLabel->setText(merchant->merchantName);
        logo->setImageFrom(merchant->logoURL, Asset::Image::cart);
    }
}

} // namespace kivo
