#include "Fingerprint/FPMetricResolver.h"

#include <QScopeGuard>

namespace kivo {

FPMetricResolver::FPMetricResolver(Providers providers, FPConfiguration configuration)
    : m_providers(std::move(providers))
    , m_configuration(std::move(configuration))
{
}

FPValue FPMetricResolver::resolveMetric(FPMetric metric)
{
    // Asking for the location group is what refreshes its members.
    if (metric == FPMetric::geoLocationInfo) {
        m_providers(metric);
        return metricValue(FPMetric_toString(metric));
    }
    if (isGroup(metric) || metric == FPMetric::locationHash || metric == FPMetric::empty)
        return {};

    const auto value = isSwitchedOff(metric) ? FPValue() : m_providers(metric);

    const auto patch = m_configuration.metricPatches.find(metric);
    if (patch != m_configuration.metricPatches.end() && m_metricsBeingPatched.insert(metric).second) {
        const auto leavePatch = qScopeGuard([&] { m_metricsBeingPatched.erase(metric); });
        return patch->second->getPatchedValue(value, *this);
    }

    if (!value && m_configuration.allFieldsRequired)
        return metricValue(json::Value());
    return value;
}

bool FPMetricResolver::isSwitchedOff(FPMetric metric) const
{
    switch (metric) {
    case FPMetric::advertiserId:
        return !m_configuration.useAdvertiserID;
    case FPMetric::fontFamilyNames:
    case FPMetric::fontNamesForFamilyName:
        return !m_configuration.fetchFontsList;
    case FPMetric::availableLocaleIdentifiers:
        return !m_configuration.fetchLocaleIdentifiersList;
    default:
        return false;
    }
}

} // namespace kivo
