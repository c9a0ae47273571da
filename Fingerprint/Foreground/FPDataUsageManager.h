#pragma once

#include "Platform/Device/NetworkInterfaces.h"
#include "Platform/Support/RawValue.h"
#include "Platform/Time/Timer.h"

#include <memory>

namespace kivo {

enum class FPCallType { unknown, voip, cell };

constexpr auto rawValues(FPCallType)
{
    return std::to_array<RawValue<FPCallType>>({
        {FPCallType::unknown, u"unknown"},
        {FPCallType::voip, u"voip"},
        {FPCallType::cell, u"cell"},
    });
}

/// Tells a cellular call from an internet call by the wireless traffic of its first seconds.
class FPDataUsageManager final {
public:
    explicit FPDataUsageManager(std::shared_ptr<const NetworkInterfaces> network);

    void startMeasuring();

    /// Unknown until the measuring time has passed.
    FPCallType callType() const { return m_callType; }

private:
    /// Bytes both ways over Wi-Fi and cellular interfaces, modulo 2^32. No value when they cannot be read.
    std::optional<quint32> wirelessTraffic() const;

    std::shared_ptr<const NetworkInterfaces> m_network;
    Timer m_timer;
    FPCallType m_callType = FPCallType::unknown;
};

} // namespace kivo
