/*
 * Fetches the instalment plan for the order and works out whether instalments may be offered. Both
 * plan requests go through `requestPlan`, which stores the plan and sets the `bnplPlan` level from
 * it. `isBnplEnabled` then combines the plan with the levels in `m_bnplEnabledLevels`, which
 * callers can also set through `setEnabledLevel`.
 */
#include "KivoSdk/Services/PartPayService/PartPayService.h"

#include "KivoSdk/Logging/Log.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kivo {

std::vector<Payment> PartPayService::schedule() const
{
    const auto& plan = bnplplan();
    return plan && plan->graphBnpl ? plan->graphBnpl->planPayments() : std::vector<Payment>();
}

std::optional<qint64> PartPayService::firstInstalment() const
{
    const auto payments = schedule();
    return payments.empty() ? std::nullopt : std::optional(payments.front().amount);
}

DefaultPartPayService::DefaultPartPayService(std::shared_ptr<NetworkService> network,
                                             std::shared_ptr<SDKManager> sdkManager,
                                             std::shared_ptr<AuthManager> authManager,
                                             std::shared_ptr<FeatureToggleService> featureToggle)
    : m_network(std::move(network))
    , m_sdkManager(std::move(sdkManager))
    , m_authManager(std::move(authManager))
    , m_featureToggle(std::move(featureToggle))
{
    setEnabledLevel(EnabledLevel::merch, m_authManager->bnplMerchEnabled);
}

// The signal goes out on every call, even when the value is unchanged, so a directly connected
// slot that calls this setter again would recurse.
void DefaultPartPayService::setBnplplanSelected(bool isSelected)
{
    m_bnplplanSelected = isSelected;
    Q_EMIT bnplplanSelectedChanged();
}

void DefaultPartPayService::setBnplCheckAccepted(bool isAccepted)
{
    m_bnplCheckAccepted = isAccepted;
    Q_EMIT bnplCheckAcceptedChanged();
}

void DefaultPartPayService::setEnabledLevel(EnabledLevel level, bool isEnabled)
{
    m_bnplEnabledLevels[level] = isEnabled;
}

bool DefaultPartPayService::isBnplEnabled()
{
    // Refreshed on each call, since the level would otherwise keep the toggle's earlier value.
    setEnabledLevel(EnabledLevel::featureToggle, m_featureToggle->isEnabled(Feature::bnpl));
    if (!m_bnplplan || !m_bnplplan->buttonBnpl)
        return false;

    logLevels();
    // Levels missing from the map do not count: with `featureToggle`, `merch` and `bnplPlan` true
    // the answer is true, and setting `payMode` to false turns it false.
    return std::ranges::all_of(m_bnplEnabledLevels, [](const auto& level) { return level.second; });
}

Task<> DefaultPartPayService::getBnplPlan()
{
    return requestPlan(&BnplTarget::getBnplPlan);
}

Task<> DefaultPartPayService::createPaymentPlan()
{
    return requestPlan(&BnplTarget::createPaymentPlan);
}

Task<> DefaultPartPayService::requestPlan(TargetType (*makeTarget)(const BnplTarget::PlanRequest&))
{
    // Returns without an error and leaves plan and levels untouched, unlike missing session or
    // order data below, which throws `noData`.
    if (!mayRequestPlan())
        co_return;

    const auto order = m_sdkManager->authInfo();
    const auto sessionId = m_authManager->sessionId;
    if (!order || !sessionId || !order->merchantLogin || !order->orderId)
        throw SDKError(ErrorCode::noData);

    const auto target = makeTarget(
        {.sessionId = *sessionId, .merchantLogin = *order->merchantLogin, .orderId = *order->orderId});
    const auto plan = co_await attempt(m_network->request<BnplModel>(target));
    // Set before the error is thrown, so a failed request forbids instalments although
    // `m_bnplplan` still holds the previous plan.
    setEnabledLevel(EnabledLevel::bnplPlan, plan && plan->isBnplEnabled);
    if (!plan)
        throw plan.error();
    m_bnplplan = *plan;
}

bool DefaultPartPayService::mayRequestPlan() const
{
    const auto& session = m_authManager->authModel;
    return m_featureToggle->isEnabled(Feature::bnpl) && m_authManager->bnplMerchEnabled && session
           && session->isBnplEnabled.value_or(false);
}

void DefaultPartPayService::logLevels() const
{
    auto levels = json::Value::object();
    for (const auto& [level, isEnabled] : m_bnplEnabledLevels)
        levels[rawValue(level).toStdString()] = isEnabled;
    Log::log(DebugLogLevel::defaultLevel,
             u"💶 BNPL levels:\n   path: "_s + QString::fromUtf8(json::encode(levels, json::Style::pretty)));
}

} // namespace kivo
