#include "Fingerprint/FPReportBuilder.h"

#include "Fingerprint/FPFormatter.h"
#include "VardoCore/VDCrypto.h"

#include <algorithm>

namespace kivo {

namespace {

void insert(json::Value& object, const QString& key, const FPValue& value)
{
    if (value)
        object[key.toStdString()] = *value;
    else
        object.erase(key.toStdString());
}

/// Whether a listed group appears. It does even without members, but for that of screen sharing.
bool openGroup(FPMetric group, FPMetricResolver& resolver)
{
    resolver.resolveMetric(group);
    return group != FPMetric::shareScreenInfo || resolver.resolveMetric(FPMetric::devicePortId)
           || resolver.resolveMetric(FPMetric::devicePortName);
}

json::Value collectMetrics(const std::vector<FPMetric>& metrics, FPMetricResolver& resolver)
{
    auto report = json::Value::object();
    std::set<FPMetric> groups;
    std::map<FPMetric, json::Value> members;
    const auto membersOf = [&](FPMetric group) -> json::Value& {
        return members.try_emplace(group, json::Value::object()).first->second;
    };

    for (const auto metric : metrics) {
        const auto key = FPMetric_toString(metric);
        if (key.isEmpty() || metric == FPMetric::empty)
            continue;

        if (!isGroup(metric)) {
            const auto group = groupOf(metric);
            insert(group ? membersOf(*group) : report, key, resolver.resolveMetric(metric));
        } else if (openGroup(metric, resolver)) {
            groups.insert(metric);
        } else {
            // A group that is listed again follows the latest look at it.
            groups.erase(metric);
        }
    }

    for (const auto group : groups) {
        const auto& object = membersOf(group);
        insert(report, FPMetric_toString(group),
               group == FPMetric::geoLocationInfo ? metricValue(std::vector(1, object))
                                                  : metricValue(object));
    }
    return report;
}

} // namespace

json::Value buildReport(const std::vector<FPMetric>& metrics, FPMetricResolver& resolver)
{
    const auto& configuration = resolver.configuration();
    auto report = collectMetrics(metrics, resolver);

    for (const auto& parameter : configuration.externalParameters)
        insert(report, parameter->getParameterName(), parameter->getExternalValue());

    if (std::ranges::count(metrics, FPMetric::locationHash) > 0) {
        const auto text = FPFormatter::alphabeticallySortedStringFromDictionary(report);
        insert(report, FPMetric_toString(FPMetric::locationHash),
               metricValue(VDCrypto::hmacFromString(text, configuration.keyForHMACHash)));
    }
    return report;
}

} // namespace kivo
