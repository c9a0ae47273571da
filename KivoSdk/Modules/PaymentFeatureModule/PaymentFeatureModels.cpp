/*
 * Translates service data into the models that feature cells display, one function for instalments
 * and one for points. Both take the switch position from the caller and hold no state, so a cell
 * changes only when a new model is built.
 */
#include "KivoSdk/Modules/PaymentFeatureModule/PaymentFeatureModels.h"

#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/Resources/L10n.h"
#include "KivoSdk/Resources/TextHelpers.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

// A missing amount is shown as "0". The amount stays a string, and the word form is picked to
// agree with it.
QString pointsText(const std::optional<QString>& amount)
{
    return appendingPluralForm(amount.value_or(u"0"_s), {.one = L10n::Bonuses::tavroBonusOne(),
                                                         .few = L10n::Bonuses::tavroBonusTwo(),
                                                         .many = L10n::Bonuses::tavroBonusMore(),
                                                         .fractional = L10n::Bonuses::tavroBonusMore()});
}

} // namespace

PaymentFeatureModel bnplFeatureModel(const ButtonBnpl& button, SwitchPosition position)
{
    const bool isOn = position == SwitchPosition::on;
    // The logo made for the current position comes first, and the spare for the same position
    // stands in if it is missing. When switched on without an activeButtonLogo, the cell shows
    // buttonLogo.
    const auto& logo = isOn ? button.activeButtonLogo : button.inactiveButtonLogo;
    const auto& spareLogo = isOn ? button.buttonLogo : button.buttonLogoInactive;
    return {.iconViewURL = logo ? logo : spareLogo,
            .title = button.header,
            .subTitle = button.content,
            .switchSettings = PaymentFeatureModel::SwitchSettingModel{.switchOn = isOn}};
}

PaymentFeatureModel tavroFeatureModel(const LoyaltyAppInfo& offer, OrderKind order, SwitchPosition position)
{
    const bool isOn = position == SwitchPosition::on;
    PaymentFeatureModel model{.iconView = Asset::Image::tavro,
                              .switchSettings = PaymentFeatureModel::SwitchSettingModel{.switchOn = isOn}};
    // For a connection, the subtitle names a number of points only while the switch is off.
    if (order == OrderKind::connection) {
        model.title = L10n::Bonuses::tavroConnectionTitle();
        model.subTitle =
            isOn ? L10n::Bonuses::tavroConnectionActiveSubtitile()
                 : L10n::Bonuses::tavroConnectionInactiveSubtitile(pointsText(offer.pointsPaymentAmount));
    } else {
        const auto& texts = cachedLocalization();
        // The purchase title comes from the cached localization and is left out when nothing is
        // cached; the subtitle is the same in both switch positions.
        model.title = texts ? texts->tavroTitle : std::nullopt;
        model.subTitle = L10n::Bonuses::tavroSubtitile(pointsText(offer.maxPointsAmount));
    }
    return model;
}

} // namespace kivo
