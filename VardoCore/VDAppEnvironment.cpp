#include "VardoCore/VDAppEnvironment.h"

#include "Platform/Bundle/Bundle.h"
#include "VardoCore/VDDeviceModels.h"
#include "VardoCore/VDIdentifier.h"

using namespace Qt::StringLiterals;

namespace kivo {

QString VDAppEnvironment::getAppVersion() const
{
    return Bundle::appVersion();
}

QString VDAppEnvironment::getOSVersion() const
{
    return u"%1/%2"_s.arg(systemName, m_system.systemVersion());
}

QString VDAppEnvironment::getDeviceInfo() const
{
    const auto model = VDDeviceModels::modelName(m_system.machineName());
    return u"%1/%2/%3"_s.arg(brand, model.section(u' ', 0, 0), model);
}

QString VDAppEnvironment::getApplicationId() const
{
    if (const auto stored = m_storage.applicationId())
        return *stored;
    const auto id = makeIdentifier();
    m_storage.setApplicationId(id);
    return id;
}

} // namespace kivo
