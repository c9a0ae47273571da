/*
 * Opens a binding session and decides from its answer whether the bound card is charged directly,
 * charged after a code, or refused. startBindingPayment passes a session with a check result to
 * processBindingSession, which ends in payDirectly, confirmWithOTP, an alert or a thrown error.
 * The code and the charge themselves are in BoundCardPayment.cpp, which calls back into
 * acceptBoundCard when the card is checked after the code. A refusal shown in an alert returns
 * normally, so callers have to stop on the returned false and not wait for an exception.
 */
#include "KivoSdk/Modules/Auth/Flows/BoundCardFlow.h"

#include "KivoSdk/Resources/L10n.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

using enum BindingStage;
using Key = AnalyticsKey;

/// A state of the order in which no card can pay it.
struct TerminalStatus {
    std::vector<qint64> codes;
    QString reason;
    QString event;
    BindingStage stage;
    AlertType::BindingSessionFailed alert;
};

// Finds the row that holds the error's code: 305 gives the Canceled row, while 308 is in none and
// gives nullopt, which the caller treats as an ordinary failure. No code stands in two rows, so
// their order does not matter.
std::optional<TerminalStatus> terminalStatusOf(const SDKError& error)
{
    using namespace L10n::Alert;
    // clang-format off
    const TerminalStatus statuses[] = {
        {{300, 301, 307}, u"Paid"_s, u"BindingError"_s, Fail, {bindingSessionPaidTitle(), AlertState::failure}},
        {{302, 303, 305}, u"Canceled"_s, u"BindingCancel"_s, Fail, {bindingSessionCanceledTitle(), AlertState::failure}},
        {{304}, u"Waiting"_s, u"BindingPayment"_s, Good, {bindingSessionWaitingTitle(), AlertState::success}},
        {{306}, u"Expired"_s, u"BindingError"_s, Fail, {bindingSessionExpiredTitle(), AlertState::failure}},
    };
    // clang-format on
    for (const auto& status : statuses) {
        if (std::ranges::count(status.codes, error.code) > 0)
            return status;
    }
    return std::nullopt;
}

// A session without a feature compares unequal to all three values, so it needs no code.
bool asksForCheck(std::optional<BindingFeature> feature)
{
    return feature == BindingFeature::tds || feature == BindingFeature::fullTDS
           || feature == BindingFeature::verify;
}

} // namespace

BoundCardFlow::BoundCardFlow(AttemptRoad& road, AuthScreen screen, BindingReport report,
                             std::shared_ptr<BindingService> bindingService,
                             std::shared_ptr<AuthService> authService, std::shared_ptr<OTPService> otpService,
                             std::shared_ptr<SDKManager> sdkManager)
    : m_road(road)
    , m_screen(std::move(screen))
    , m_report(std::move(report))
    , m_bindingService(std::move(bindingService))
    , m_authService(std::move(authService))
    , m_otpService(std::move(otpService))
    , m_sdkManager(std::move(sdkManager))
{
}

void BoundCardFlow::announce(const QString& name, const QString& step)
{
    m_report.send(u"BindingFlow"_s, Start, {{Key::Step, u"GetSessionId"_s}});
    m_report.send(name, Start, {{Key::Step, step}});
}

Task<> BoundCardFlow::startBindingPayment()
{
    announce(u"BindingPayment"_s, u"InitBindingPayment"_s);
    m_report.send(u"BindingPayment"_s, Start, {{Key::Step, u"StartBindingSession"_s}});
    // A failed opening is taken as a value here, because some of its error codes end in an alert
    // and are not thrown.
    const auto opened = co_await attempt(m_bindingService->bindingSession());
    if (!opened)
        co_return co_await handleBindingSessionFailure(opened.error());

    switch (opened->kind) {
    case BindingSessionResult::continueWithCheckResult:
        co_return co_await processBindingSession(opened->session);
    case BindingSessionResult::fraudMonError:
        co_return co_await showFraudMonError(*opened->session.fraudMonCheckResult);
    // The card has not been judged yet on this road, so afterCode makes payAfterCode call
    // checkBinding between the code and the charge.
    case BindingSessionResult::continueWithOTP:
        co_return co_await confirmWithOTP(CardCheck::afterCode);
    }
}

Task<> BoundCardFlow::showFraudMonError(BindingFraudMonCheckResult verdict)
{
    // A verdict without form parameters is read as an empty form, so it joins the verdicts that
    // have no decline text and goes on below as a failed session.
    if (const auto text = verdict.formParameters.value_or(FormParameters()).textDecline) {
        co_return co_await showCheckResultAlert(AlertType::BindingFraudMonError{*text},
                                                u"bindingFraudMonError(textDecline: \"%1\")"_s.arg(*text));
    }
    SDKError error(ErrorCode::validation);
    error.publicDescription = L10n::Error::system();
    co_await handleBindingSessionFailure(error);
}

Task<> BoundCardFlow::handleBindingSessionFailure(SDKError error)
{
    // The error is stored and reported before its code is looked up, so both happen whether it is
    // then thrown or shown. A terminal code therefore sends two events: 306 sends BindingError
    // with the step StartBindingSession, then BindingError again with TerminalStatus and the
    // reason Expired.
    m_sdkManager->setError({error.publicDescription});
    m_report.sendFailure(u"BindingError"_s, u"StartBindingSession"_s, error);

    const auto status = terminalStatusOf(error);
    if (!status)
        throw error;
    m_report.send(status->event, status->stage,
                  {{Key::Step, u"TerminalStatus"_s},
                   {Key::Reason, status->reason},
                   {Key::ErrorCode, QString::number(error.code)}});
    // The flow ends quietly after this alert. Its answer is not looked at, and nothing is thrown
    // to the caller.
    co_await m_screen.showAlert(status->alert);
}

Task<> BoundCardFlow::processBindingSession(BindingSession session)
{
    const auto feature = enumParameter(session.features);
    const auto region = rawValue(session.cardRegion);
    m_report.send(
        u"BindingSession"_s, Start,
        {{Key::Step, u"ProcessBindingSession"_s}, {Key::Feature, feature}, {Key::CardRegion, region}});
    // This test comes before the check result is parsed, so a card of another region is charged
    // even when the session brings no check result.
    if (session.cardRegion != CardRegion::local)
        co_return co_await payDirectly({{Key::Step, u"NonLocalCard"_s}, {Key::CardRegion, region}});

    // A missing check result is parsed as an empty dictionary, so absent and malformed results are
    // both left to the parser and share the one failure branch below.
    const auto card = parseBindingCheckResult(session.checkResult.value_or(AnyCodable::Dictionary()));
    if (!card) {
        m_report.send(
            u"BindingCheckResult"_s, Fail,
            {{Key::Step, u"ParseSessionCheckResult"_s}, {Key::Reason, u"MissingOrInvalidCheckResult"_s}});
        m_report.sendFailure(u"BindingError"_s, u"ProcessBindingSession"_s, card.error());
        throw card.error();
    }

    const auto step = u"SessionCheckResult"_s;
    m_report.send(u"BindingCheckResult"_s, Good, bindingAvailabilityParameters({{Key::Step, step}}, *card));
    // On false the customer has already answered an alert, so returning without an error keeps a
    // second failure from being raised for the same card.
    if (!co_await acceptBoundCard(*card, step))
        co_return;

    // A code is asked for only when the feature calls for a check and bindingNorvpay is set. With
    // tds and bindingNorvpay set the code comes first; with tds alone, or with no feature, the
    // card is charged at once. The card was accepted above, so the code road gets
    // CardCheck::passed and does not check it again.
    if (!asksForCheck(session.features)) {
        co_await payDirectly({{Key::Step, u"FeatureDirectPay"_s}, {Key::Feature, feature}});
    } else if (!card->bindingNorvpay) {
        co_await payDirectly(bindingAvailabilityParameters({{Key::Step, u"BindingKivoFalse"_s}}, *card));
    } else {
        m_report.send(u"BindingOTP"_s, Available,
                      bindingAvailabilityParameters(
                          {{Key::Step, u"FeatureRequiresOTP"_s}, {Key::Feature, feature}}, *card));
        co_await confirmWithOTP(CardCheck::passed);
    }
}

// The grounds say in analytics why no code was asked for, and they are sent before the charge, so
// they are recorded even if it fails.
Task<> BoundCardFlow::payDirectly(AnalyticsParameters grounds)
{
    m_report.send(u"BindingDirectPay"_s, Available, std::move(grounds));
    co_await reportingFailure(payBinding(), u"BindingError"_s, u"ProcessBindingSession"_s);
}

Task<bool> BoundCardFlow::acceptBoundCard(BindingAvailability card, QString step)
{
    auto parameters = bindingAvailabilityParameters({{Key::Step, step}}, card);
    switch (card.status) {
    case BindingAvailabilityStatus::available:
        m_report.send(u"CheckBinding"_s, Available, parameters);
        co_return true;
    case BindingAvailabilityStatus::notAvailable:
        m_report.send(u"CheckBinding"_s, Unavailable, parameters);
        co_await showCheckResultAlert(AlertType::bindingError, u"bindingError"_s);
        break;
    case BindingAvailabilityStatus::cardBlocked:
        // Set before the alert, since approving the alert ends this attempt in favour of another.
        // Anything but a true hasAdditionalCards counts as no.
        m_road.setWithBindingId(card.hasAdditionalCards == true ? WithBindingId::yes : WithBindingId::no);
        parameters[Key::Reason] = u"CardBlocked"_s;
        m_report.send(u"CheckBinding"_s, Fail, parameters);
        co_await showCheckResultAlert(AlertType::cardBlocked, u"cardBlocked"_s);
        break;
    }
    co_return false;
}

// Cancelling closes the SDK with a system error; any other answer ends the attempt in favour of an
// ordinary payment. Neither way throws.
Task<> BoundCardFlow::showCheckResultAlert(AlertType::Any type, QString reason)
{
    if (co_await m_screen.showAlert(type) == AlertResult::cancel) {
        m_report.send(u"BindingCancel"_s, Fail,
                      {{Key::Step, u"CheckResultAlertCancel"_s}, {Key::Reason, reason}});
        m_sdkManager->closeWithError(SDKError(ErrorCode::system));
        co_return;
    }
    m_report.send(u"BindingFallback"_s, Start,
                  {{Key::Step, u"CheckResultAlertApprove"_s}, {Key::Reason, reason}});
    m_road.endInFavourOf(NextAttempt::asOrdinaryPayment);
}

} // namespace kivo
