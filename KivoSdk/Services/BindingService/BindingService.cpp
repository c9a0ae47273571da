/*
 * Makes the three gateway requests of a bound-card payment and reports how each goes.
 * `bindingSession` leaves its session id in the shared `AuthManager`, where `checkBinding` and
 * `payBinding` look for it, so a session has to be there before either is called. Request errors
 * arrive as a `Result`; `valueFor` reports them and throws them on, so a caller gets a value or an
 * exception. `judge` turns the fraud review of a new session into the way the flow continues.
 */
#include "KivoSdk/Services/BindingService/BindingService.h"

#include "KivoSdk/Network/Targets/BindingTarget.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

using enum BindingStage;
using Key = AnalyticsKey;
using Review = BindingFraudMonCheckResult;

AnalyticsParameters bindingSessionParameters(const BindingSession& session)
{
    return {{Key::Feature, enumParameter(session.features)},
            {Key::CardRegion, rawValue(session.cardRegion)},
            {Key::HasCheckResult, flagParameter(session.checkResult.has_value())},
            {Key::HasFraudMon, flagParameter(session.fraudMonCheckResult.has_value())}};
}

AnalyticsParameters bindingFraudMonParameters(const Review& review, const QString& step,
                                              const QString& reason)
{
    // Three cases come out: "None" without a rule, "OTP" for `otp`, and "app" for whatever other
    // rule there is.
    auto ruleName = u"None"_s;
    if (review.ruleName)
        ruleName = review.ruleName == Review::RuleName::otp ? u"OTP"_s : u"app"_s;
    return {
        {Key::Step, step},
        {Key::Reason, reason},
        {Key::FraudActionCode, rawValue(review.actionCode)},
        {Key::FraudRuleName, ruleName},
        {Key::Description, review.formParameters.value_or(FormParameters()).textDecline.value_or(u"None"_s)}};
}

} // namespace

// `m_events` is given the member `m_sdkManager`, because the parameter has been moved from by
// then. That works as long as the header declares `m_sdkManager` before `m_events`.
DefaultBindingService::DefaultBindingService(std::shared_ptr<NetworkService> network,
                                             std::shared_ptr<PersonalMetricsService> personalMetricsService,
                                             std::shared_ptr<BaseRequestManager> baseRequestManager,
                                             std::shared_ptr<AuthManager> authManager,
                                             std::shared_ptr<SDKManager> sdkManager,
                                             std::shared_ptr<AnalyticsManager> analytics)
    : m_network(std::move(network))
    , m_personalMetricsService(std::move(personalMetricsService))
    , m_baseRequestManager(std::move(baseRequestManager))
    , m_authManager(std::move(authManager))
    , m_sdkManager(std::move(sdkManager))
    , m_events(std::move(analytics), m_sdkManager, AnlyticsViewName::AuthView)
{
    // These go to the request manager that was handed in, not to a single request, and are set
    // before this service can send one.
    m_baseRequestManager->addHeaders(
        {{u"X-channel"_s, u"app"_s}, {u"Content-Type"_s, u"application/json"_s}});
}

// Takes a finished `Result`, so a failed request and an answer that cannot be parsed end alike:
// one `Fail` event with the error's description, then the throw.
template<typename T>
T DefaultBindingService::valueFor(const QString& name, Result<T> result) const
{
    if (!result) {
        m_events.send(name, Fail, {{Key::Reason, result.error().description}});
        throw result.error();
    }
    return *std::move(result);
}

QString DefaultBindingService::sessionIdFor(const QString& name) const
{
    // Runs while the target is being built, so without a session id no request is sent.
    if (!m_authManager->sessionId) {
        m_events.send(name, Fail, {{Key::Reason, u"MissingSessionId"_s}});
        throw SDKError(ErrorCode::noData);
    }
    return *m_authManager->sessionId;
}

Task<BindingSessionResult> DefaultBindingService::bindingSession()
{
    const auto name = u"BindingSession"_s;
    m_events.send(name, Start);
    m_authManager->ipAddress = co_await m_personalMetricsService->getIpAddress();

    // Looked up after the wait for the address, so it is the info of that moment. When it is
    // missing, the step ends before any session is requested.
    const auto info = m_sdkManager->bindingInfo();
    if (!info) {
        m_events.send(name, Fail, {{Key::Reason, u"MissingBindingInfo"_s}});
        throw SDKError(ErrorCode::noData);
    }
    m_baseRequestManager->updateB3Ids();
    const auto deviceInfo = co_await m_personalMetricsService->getUserData();

    const auto target = BindingTarget::bindingSession(
        {.bindingId = info->bindingId, .orderId = info->orderId, .deviceInfo = deviceInfo});
    const auto session = valueFor(name, co_await attempt(m_network->request<BindingSession>(target)));
    // Stored before the review is judged, so the id is there for the next steps, but also when the
    // result is `fraudMonError`.
    m_authManager->sessionId = session.sessionId;
    m_events.send(name, Good, bindingSessionParameters(session));
    co_return BindingSessionResult{judge(session), session};
}

BindingSessionResult::Kind DefaultBindingService::judge(const BindingSession& session) const
{
    const auto& review = session.fraudMonCheckResult;
    if (!review) {
        auto parameters = bindingSessionParameters(session);
        parameters[Key::Step] = u"ProcessSession"_s;
        m_events.send(u"BindingCheckResult"_s, Available, parameters);
        return BindingSessionResult::continueWithCheckResult;
    }

    const bool isDenied = review->actionCode == Review::ActionCode::deny;
    // A denial is checked first and wins even when the rule is `otp`. Without a denial, `otp` goes
    // on to the code, while another rule, or none at all, ends as "UnsupportedReviewRule", because
    // an empty `ruleName` is unequal to `otp`.
    if (isDenied || review->ruleName != Review::RuleName::otp) {
        const auto reason = isDenied ? u"FraudMonDeny"_s : u"UnsupportedReviewRule"_s;
        m_events.send(u"BindingFraudMon"_s, Fail,
                      bindingFraudMonParameters(*review, u"StartBindingSession"_s, reason));
        return BindingSessionResult::fraudMonError;
    }

    m_events.send(u"BindingOTP"_s, Available,
                  bindingFraudMonParameters(*review, u"FraudMonReview"_s, u"FraudMonReview"_s));
    return BindingSessionResult::continueWithOTP;
}

Task<BindingAvailability> DefaultBindingService::checkBinding()
{
    const auto name = u"CheckBinding"_s;
    m_events.send(name, Start);

    const auto target = BindingTarget::checkBinding(sessionIdFor(name));
    const auto answer = co_await attempt(m_network->request<AnyCodable::Dictionary>(target));
    // The parser runs only when the request succeeded; otherwise `and_then` passes the request's
    // own error on.
    const auto availability = valueFor(name, answer.and_then(parseBindingCheckResult));
    m_events.send(name, Good, bindingAvailabilityParameters({}, availability));
    co_return availability;
}

Task<BindingPaymentResult> DefaultBindingService::payBinding()
{
    const auto name = u"PayBinding"_s;
    m_events.send(name, Start);

    const auto target = BindingTarget::payBinding(sessionIdFor(name));
    // A function is handed over and not a started request, which leaves the sending to
    // `sendPayingRequest`. It refers to `target`, which lives in this coroutine's frame and so
    // outlasts the wait.
    const auto send = [&] { return m_network->request<BindingPaymentResult>(target); };
    const auto answer = valueFor(name, co_await attempt(m_sdkManager->sendPayingRequest(send)));
    // `Good` says here that an answer came, not that the payment succeeded: that is in `result`,
    // which is reported and returned unjudged.
    m_events.send(
        name, Good,
        {{Key::Result, answer.result}, {Key::HasFormUrl, flagParameter(answer.formUrl.has_value())}});
    co_return answer;
}

} // namespace kivo
