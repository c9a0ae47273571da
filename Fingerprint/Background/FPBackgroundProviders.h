#pragma once

#include "Fingerprint/Background/FPAuthInfoProvider.h"
#include "Fingerprint/Background/FPGeolocationProvider.h"
#include "Fingerprint/Background/FPIdentityProvider.h"
#include "Fingerprint/Background/FPInstalledAppsProvider.h"
#include "Fingerprint/Background/FPNetworkInfoProvider.h"
#include "Fingerprint/FPConfiguration.h"

#include <memory>
#include <mutex>

namespace kivo {

/// The half of the collector that may block: the keyring, the user defaults and the system's files.
///
/// The GUI thread makes it and never touches it again. It holds no `QObject`, so it may outlive the
/// application and end on any thread.
class FPBackgroundProviders final {
public:
    FPBackgroundProviders(SystemInfo system, std::shared_ptr<const NetworkInterfaces> network);

    /// Reports take turns: that of an abandoned payment may still be under way when the next one begins.
    json::Value makeReport(const std::vector<FPMetric>& metrics, const FPConfiguration& configuration,
                           const FPSnapshot& snapshot);

private:
    FPValue provide(FPMetric metric, const FPConfiguration& configuration, const FPSnapshot& snapshot,
                    const FPNetworkInfoProvider& network);

    std::mutex m_turn;
    SystemInfo m_system;
    std::shared_ptr<const NetworkInterfaces> m_network;
    FPIdentityProvider m_identity;
    FPGeolocationProvider m_geolocation;
    FPAuthInfoProvider m_authInfo;
    FPInstalledAppsProvider m_installedApps;
};

} // namespace kivo
