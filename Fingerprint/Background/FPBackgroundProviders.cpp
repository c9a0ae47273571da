/*
 * Answers a list of metrics and builds the report from the answers. `makeReport` hands the
 * resolver a callback to `provide`, which prefers a value already copied into the snapshot and
 * otherwise asks the provider in charge. The providers stay alive between reports, and the
 * geolocation one carries state from one to the next, so a lock covers the whole report.
 */
#include "Fingerprint/Background/FPBackgroundProviders.h"

#include "Fingerprint/FPReportBuilder.h"
#include "VardoCore/VDDeviceModels.h"

namespace kivo {

// `m_system` takes its copy before `m_identity` takes the original by move. Members are
// initialised in the order of their declaration, so that order in the class must stay.
FPBackgroundProviders::FPBackgroundProviders(SystemInfo system,
                                             std::shared_ptr<const NetworkInterfaces> network)
    : m_system(system)
    , m_network(std::move(network))
    , m_identity(std::move(system))
{
}

json::Value FPBackgroundProviders::makeReport(const std::vector<FPMetric>& metrics,
                                              const FPConfiguration& configuration,
                                              const FPSnapshot& snapshot)
{
    const std::scoped_lock turn(m_turn);
    // Made anew for each report, since the radio technology comes from the snapshot. The callback
    // holds it by reference, and it is declared first so that it outlives the resolver.
    const FPNetworkInfoProvider network(*m_network, snapshot.radioTechnology);
    FPMetricResolver resolver(
        [&](FPMetric metric) { return provide(metric, configuration, snapshot, network); }, configuration);
    return buildReport(metrics, resolver);
}

FPValue FPBackgroundProviders::provide(FPMetric metric, const FPConfiguration& configuration,
                                       const FPSnapshot& snapshot, const FPNetworkInfoProvider& network)
{
    // A copied value wins over every case below, even for a metric that a provider could answer.
    if (const auto copied = snapshot.values.find(metric); copied != snapshot.values.end())
        return copied->second;

    using enum FPMetric;
    switch (metric) {
    case deviceName:
        return metricValue(m_system.hostName());
    case deviceModel:
        return metricValue(VDDeviceModels::modelName(m_system.machineName()));
    case deviceSystemVersion:
        return metricValue(m_system.systemVersion());
    case agentBootTime:
        // Fixed notation with six decimals keeps a long uptime from turning into exponent form; a
        // count of 12.5 becomes 12.500000.
        return metricValue(QString::number(m_system.uptime().count(), 'f', 6));

    case hardwareId:
        return metricValue(m_identity.getHardwareId());
    case osId:
        return metricValue(m_identity.getOSID());
    case appKey:
        return metricValue(m_identity.getAppKey());
    case rsaApplicationKey:
        return metricValue(m_identity.getRSAApplicationKey());

    case localIPv4:
        return metricValue(network.getIPAddressV4());
    case localIPv6:
        return metricValue(network.getIPAddressV6());
    case dnsIP:
        return metricValue(network.getDNSAddressesString());
    case agentConnectionType:
        return metricValue(network.getConnectedNetworkType());
    case agentSignalTypeCellular:
        return metricValue(network.getConnectedCellNetworkType());
    case vpnConnection:
        return metricValue(network.isVpnOn());

    case geoLocationInfo:
        // The cases from latitude to gpsTimestamp read what this call leaves in the provider. This
        // metric must therefore be provided before them, or they would answer from the previous
        // report's fix.
        m_geolocation.updateState(snapshot.location, snapshot.now, configuration.cachingTime);
        return {};
    case latitude:
        return metricValue(m_geolocation.getLatitude());
    case longitude:
        return metricValue(m_geolocation.getLongitude());
    case altitude:
        return metricValue(m_geolocation.getAltitude());
    case horizontalAccuracy:
        return metricValue(m_geolocation.getHorizontalAccuracy());
    case altitudeAccuracy:
        return metricValue(m_geolocation.getAltitudeAccuracy());
    case gpsTimestamp:
        return metricValue(m_geolocation.getGPSTimestamp());
    case gpsStatus:
        // Taken straight from the snapshot, so it does not depend on that order.
        return metricValue(QString::number(qToUnderlying(snapshot.location.status)));

    case isDeviceUnlocked:
        return metricValue(m_authInfo.isDeviceUnlocked());
    case bioAuthFirstMethod:
        return metricValue(qToUnderlying(snapshot.biometrics.type));
    case hoursSinceAuthDbUpdateDetected:
        return metricValue(m_authInfo.getHoursSinceAuthDbUpdateDetected(snapshot.biometrics, snapshot.now));
    case isAuthDataKeychainStored:
        // Without an authentication context the value stays empty, which differs from the 0 of a
        // context that has no application password.
        if (const auto& context = configuration.localAuthenticationContext)
            return metricValue(context->hasApplicationPassword ? 1 : 0);
        return {};

    default:
        // Any metric without a case of its own ends here, so a new one that belongs to another
        // provider needs its case above.
        return metricValue(m_installedApps.getAppHourseInstallTime(metric, snapshot.now));
    }
}

} // namespace kivo
