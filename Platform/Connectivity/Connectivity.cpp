#include "Platform/Connectivity/Connectivity.h"

#include <QNetworkInformation>

namespace kivo::connectivity {

namespace {

std::optional<bool> simulated;

} // namespace

bool isConnected()
{
    if (simulated)
        return *simulated;

    // A process has one backend. If the host has loaded its own choice, that one answers.
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const auto* information = QNetworkInformation::instance();
    return !information || information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void simulate(std::optional<bool> isConnected)
{
    simulated = isConnected;
}

} // namespace kivo::connectivity
