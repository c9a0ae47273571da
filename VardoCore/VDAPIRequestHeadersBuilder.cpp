#include "VardoCore/VDAPIRequestHeadersBuilder.h"

using namespace Qt::StringLiterals;

namespace kivo {

HttpHeaders VDAPIRequestHeadersBuilder::createBasicHeaders() const
{
    return {
        {u"App-Version"_s, m_environment.getAppVersion()},
        {u"Os-Version"_s, m_environment.getOSVersion()},
        {u"Device-Version"_s, m_environment.getDeviceInfo()},
        {u"App-Id"_s, m_environment.getApplicationId()},
    };
}

} // namespace kivo
