/*
 * Sends the events of a bound card's payment under the AuthView name; sendFailure goes through
 * send, so both obey the same strategy check.
 */
#include "KivoSdk/Modules/Auth/Flows/BindingReport.h"

namespace kivo {

BindingReport::BindingReport(std::shared_ptr<AnalyticsManager> analytics,
                             std::shared_ptr<SDKManager> sdkManager)
    : m_analytics(std::move(analytics))
    , m_sdkManager(std::move(sdkManager))
{
}

void BindingReport::send(const QString& name, BindingStage stage, AnalyticsParameters parameters) const
{
    // The strategy is read on each call, so events are dropped silently as soon as it no longer
    // uses a bound card.
    if (!m_sdkManager->payStrategy().usesBoundCard())
        return;
    BindingEvents(m_analytics, m_sdkManager, AnlyticsViewName::AuthView)
        .send(name, stage, std::move(parameters));
}

void BindingReport::sendFailure(const QString& name, const QString& step, const SDKError& error) const
{
    send(name, BindingStage::Fail,
         {{AnalyticsKey::Step, step},
          {AnalyticsKey::ErrorCode, QString::number(error.code)},
          {AnalyticsKey::Description, error.description}});
}

} // namespace kivo
