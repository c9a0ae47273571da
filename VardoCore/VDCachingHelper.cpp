#include "VardoCore/VDCachingHelper.h"

namespace kivo {

void VDCachingHelper::saveCache(const QString& value, const QString& key) const
{
    m_defaults.setData(key, value.toUtf8());
}

std::optional<QString> VDCachingHelper::getCache(const QString& key) const
{
    if (const auto data = m_defaults.data(key))
        return QString::fromUtf8(*data);
    return std::nullopt;
}

void VDCachingHelper::deleteCache(const QString& key) const
{
    m_defaults.remove(key);
}

} // namespace kivo
