#pragma once

#include "Platform/Device/SystemInfo.h"
#include "VardoCore/VDCoreStorage.h"

#include <QString>

namespace kivo {

/// Describes the host and its machine to a server.
class VDAppEnvironment final {
public:
    /// Servers pick their rules by these two texts, so they are the same on every machine.
    static constexpr QLatin1StringView brand{"Apple"};
    static constexpr QLatin1StringView systemName{"iOS"};

    QString getAppVersion() const;
    QString getOSVersion() const;
    QString getDeviceInfo() const;

    /// Made at its first use, and kept until the user defaults are cleared.
    QString getApplicationId() const;

private:
    VDCoreStorage m_storage;
    SystemInfo m_system;
};

} // namespace kivo
