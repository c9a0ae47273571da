#include "Fingerprint/Foreground/FPDataUsageManager.h"

namespace kivo {

namespace {

constexpr std::chrono::seconds measuringTime(5);
constexpr quint32 cellularCallBytes = 25'000;
constexpr quint32 internetCallBytes = 400'000;

FPCallType classify(quint32 bytes)
{
    if (bytes < cellularCallBytes)
        return FPCallType::cell;
    return bytes > cellularCallBytes && bytes < internetCallBytes ? FPCallType::voip : FPCallType::unknown;
}

} // namespace

FPDataUsageManager::FPDataUsageManager(std::shared_ptr<const NetworkInterfaces> network)
    : m_network(std::move(network))
{
}

void FPDataUsageManager::startMeasuring()
{
    m_timer.start(measuringTime, [this, before = wirelessTraffic()] {
        const auto after = wirelessTraffic();
        m_callType = classify(before && after ? *after - *before : 0);
    });
}

std::optional<quint32> FPDataUsageManager::wirelessTraffic() const
{
    const auto interfaces = m_network->all();
    if (!interfaces)
        return std::nullopt;

    quint32 bytes = 0;
    for (const auto& interface : *interfaces) {
        if (interface.kind == NetworkInterface::Kind::wifi
            || interface.kind == NetworkInterface::Kind::cellular)
            bytes += interface.bytesReceived + interface.bytesSent;
    }
    return bytes;
}

} // namespace kivo
