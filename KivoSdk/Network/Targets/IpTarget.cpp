/*
 * Describes a GET with neither path nor body, leaving the host's address untouched.
 */
#include "KivoSdk/Network/Targets/IpTarget.h"

using namespace Qt::StringLiterals;

namespace kivo::IpTarget {

TargetType getIp()
{
    return {
        .name = u"getIp"_s,
        .method = HTTPMethod::get,
        .sampleName = u"GetIp"_s,
    };
}

} // namespace kivo::IpTarget
