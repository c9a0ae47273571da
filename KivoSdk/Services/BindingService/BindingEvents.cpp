/*
 * Builds the analytics events of a bound-card payment from a step's name and its stage, and turns
 * optional values into parameter text.
 */
#include "KivoSdk/Services/BindingService/BindingEvents.h"

using namespace Qt::StringLiterals;

namespace kivo {

constexpr auto rawValues(BindingStage)
{
    return std::to_array<RawValue<BindingStage>>({
        {BindingStage::Start, u"Start"},
        {BindingStage::Open, u"Open"},
        {BindingStage::Good, u"Good"},
        {BindingStage::Fail, u"Fail"},
        {BindingStage::Available, u"Available"},
        {BindingStage::Unavailable, u"Unavailable"},
    });
}

BindingEvents::BindingEvents(std::shared_ptr<AnalyticsManager> analytics,
                             std::shared_ptr<SDKManager> sdkManager, std::optional<AnlyticsViewName> view)
    : m_analytics(std::move(analytics))
    , m_sdkManager(std::move(sdkManager))
    , m_view(view)
{
}

void BindingEvents::send(const QString& name, BindingStage stage, AnalyticsParameters parameters) const
{
    EventBuilder event{.base = u"LC"_s, .value = name};
    // `Start` and `Open` fill the builder's `postAction` and the outcomes its `state`, so an event
    // carries one of the two. A new stage counts as an outcome unless it is added here.
    const bool isAction = stage == BindingStage::Start || stage == BindingStage::Open;
    (isAction ? event.postAction : event.state) = rawValue(stage);

    // Read anew for each event, as the strategy may change between two steps. It replaces a
    // strategy that the caller passed.
    parameters[AnalyticsKey::Strategy] = rawValue(m_sdkManager->payStrategy().kind);
    m_analytics->sendEvent(event.build(), m_view, std::move(parameters));
}

QString flagParameter(std::optional<bool> flag)
{
    if (!flag)
        return u"None"_s;
    return *flag ? u"true"_s : u"false"_s;
}

} // namespace kivo
