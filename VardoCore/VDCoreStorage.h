#pragma once

#include "VardoCore/VDCachingHelper.h"

namespace kivo {

/// What the core keeps for as long as the host is installed.
class VDCoreStorage final {
public:
    std::optional<QString> applicationId() const { return m_cache.getCache(applicationIdKey); }
    void setApplicationId(const QString& id) const { m_cache.saveCache(id, applicationIdKey); }

private:
    static constexpr QLatin1StringView applicationIdKey{"VDApplicationIdUserDefaultsName"};

    VDCachingHelper m_cache;
};

} // namespace kivo
