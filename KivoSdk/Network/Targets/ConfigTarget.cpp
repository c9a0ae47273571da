/*
 * Describes the GET that fetches the remote configuration; it takes no input and sets no body
 * parameters.
 */
#include "KivoSdk/Network/Targets/ConfigTarget.h"

using namespace Qt::StringLiterals;

namespace kivo::ConfigTarget {

TargetType getConfig()
{
    return {
        .name = u"getConfig"_s,
        .path = u"sdk-gateway/v1/remoteConfigIOSv3"_s,
        .method = HTTPMethod::get,
        .sampleName = u"RemoteConfigIOSv3"_s,
    };
}

} // namespace kivo::ConfigTarget
