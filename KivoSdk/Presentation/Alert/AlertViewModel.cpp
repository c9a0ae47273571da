/*
 * Maps each alert type to its content: texts, look, buttons and analytics event. alertContent()
 * visits the variant; plain types go through a switch, and types that carry values are built in
 * place. Small builders keep the common shapes alike. An empty result tells the alert service that
 * the type has no alert and is to be handled by the bank app redirect.
 */
#include "KivoSdk/Presentation/Alert/AlertViewModel.h"

#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/Resources/L10n.h"
#include "KivoSdk/Resources/ProductWords.h"
#include "Platform/Support/Overloaded.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

using Buttons = std::vector<AlertButtonModel>;
using Event = AlertContent::Event;
using Look = DefaultButtonAppearance;

// Builds the usual pair, approving button first. The second button sets no result or action, so
// AlertButtonModel's defaults apply to it.
Buttons choice(const QString& approveTitle, const QString& cancelTitle = L10n::Alert::buttonReturnTitle())
{
    return {{approveTitle, Look::blackBack, AlertResult::approve}, {cancelTitle, Look::info}};
}

// Besides answering cancel, a tap on this button makes the presenter close the SDK.
AlertButtonModel closingButton(const QString& title, Look look)
{
    return {title, look, AlertResult::cancel, AlertButtonModel::Action::closeSdk};
}

AlertContent success(QStringView eventState, const QString& title, const QString& subtitle = {},
                     const std::optional<QString>& bonuses = {})
{
    const Buttons close{{L10n::Alert::buttonCloseTitle(), Look::full}};
    return {Event::success, eventState, {AlertState::success, title, subtitle, bonuses, close}};
}

// Pairs a warning look with Event::error, so these alerts are reported as errors.
AlertContent warning(QStringView eventState, const QString& title, const QString& subtitle, Buttons buttons)
{
    return {Event::error, eventState, {AlertState::warning, title, subtitle, {}, std::move(buttons)}};
}

// The subtitle comes from the cached localization. If that is not loaded, or lacks the text, the
// subtitle is empty and the alert still shows. The three alerts built here share the event state
// "binding", so analytics cannot tell them apart.
AlertContent boundCardFailure(const QString& title)
{
    const auto& texts = cachedLocalization();
    const auto subtitle = texts ? texts->payBindingErrorDescription.value_or(QString()) : QString();
    return warning(u"binding", title, subtitle, choice(L10n::Alert::payOtherCard()));
}

std::optional<AlertContent> plainContent(AlertType::Plain type)
{
    switch (type) {
    case AlertType::payWithBindingSuccess:
        return success(u"BindingSuccess", L10n::Alert::payBindingSuccessTitle());
    case AlertType::noInternet:
        return warning(u"NoInternet", L10n::Alert::payNoInternetTitle(), L10n::Alert::payNoInternetSubtitle(),
                       choice(L10n::Common::tryTitle()));
    case AlertType::tavroError:
        return warning(u"Tavro", L10n::Error::tavroTitle(), L10n::Error::tavroSubtitle(),
                       choice(L10n::Common::tryTitle()));
    case AlertType::bindingError:
        return boundCardFailure(L10n::Error::bindingTitle());
    case AlertType::bindingTryingError:
        return boundCardFailure(L10n::Error::bindingTryingTitle());
    case AlertType::cardBlocked:
        return boundCardFailure(L10n::Error::bindingCardBlockedTitle());
    case AlertType::partPayError:
        return AlertContent{Event::error,
                            u"PartPayError",
                            {.state = AlertState::failure,
                             .title = L10n::Alert::errorMainTitle(),
                             .subtite = L10n::Alert::payErrorTitle(),
                             .buttons = choice(L10n::Common::payFullTitle(), L10n::Common::returnTitle())}};
    // Event::none keeps this alert out of analytics, which is why its event state is empty.
    case AlertType::noBanksApp:
        return AlertContent{Event::none,
                            {},
                            {.state = AlertState::warning,
                             .title = L10n::Alert::bankAppPickerTitle(ProductWords::productName),
                             .subtite = L10n::Alert::bankAppPickerSubtitle(),
                             .buttons = {{L10n::Common::returnTitle(), Look::info}}}};
    // Looks like a success and is reported as one, but with the state "Waiting". Its look is
    // AlertState::success, so sound() does not choose the progress sound for it. Its one button
    // cancels and closes the SDK.
    case AlertType::waiting:
        return AlertContent{Event::success,
                            u"Waiting",
                            {.state = AlertState::success,
                             .title = L10n::Alert::payNoWaitingTitle(),
                             .subtite = cachedLocalization() ? cachedLocalization()->payLoading : QString(),
                             .buttons = {closingButton(L10n::Common::cancelTitle(), Look::full)}}};
    // Reached by the nine plain types from serverError to versionDepricated. A new plain type
    // without a case of its own lands here too, and would redirect to the bank's app instead of
    // showing an alert.
    default:
        return std::nullopt;
    }
}

} // namespace

QString AlertViewModel::animationName() const
{
    // Two of the four looks share "Success"; failure and warning both play "Error".
    return state == AlertState::success || state == AlertState::waiting ? u"Success"_s : u"Error"_s;
}

QString AlertViewModel::sound() const
{
    // Checked first, so waiting has a sound of its own although it shares the success animation.
    if (state == AlertState::waiting)
        return u"progress.mp3"_s;
    return isFailure() ? u"neg.mp3"_s : u"poz.mp3"_s;
}

std::optional<AlertContent> alertContent(const AlertType::Any& type)
{
    using Content = std::optional<AlertContent>;
    return std::visit(
        Overloaded{
            [](AlertType::Plain plain) { return plainContent(plain); },
            [](const AlertType::PaySuccess& paid) -> Content {
                // The amount serves as the title and the shop's name as the subtitle. This is the
                // one alert that passes bonuses on.
                return success(u"Success", paid.amount, paid.shopName, paid.bonuses);
            },
            [](const AlertType::ConnectSuccess& connected) -> Content {
                return success(u"Success",
                               L10n::Alert::connectTitle(ProductWords::productName, connected.card));
            },
            [](const AlertType::BindingSessionFailed& failed) -> Content {
                // The caller picks the look and the title, but the event is an error whatever the
                // look. There is no subtitle, and the single button closes the SDK.
                const Buttons close{closingButton(L10n::Common::returnTitle(), Look::info)};
                return AlertContent{Event::error,
                                    u"bindingSessionFailed",
                                    {.state = failed.state, .title = failed.title, .buttons = close}};
            },
            [](const AlertType::BindingFraudMonError& declined) -> Content {
                // The decline text becomes the subtitle as it stands, where boundCardFailure()
                // would use the localized description. The title and buttons match those of
                // bindingError.
                return warning(u"bindingFraudMonError", L10n::Error::bindingTitle(), declined.textDecline,
                               choice(L10n::Alert::payOtherCard()));
            },
        },
        type);
}

} // namespace kivo
