/*
 * Describes the status report that ends a session; the status is fixed at 1, so the session id is
 * the caller's only input.
 */
#include "KivoSdk/Network/Targets/RejectTarget.h"

#include "KivoSdk/Network/Targets/Parameters.h"

using namespace Qt::StringLiterals;

namespace kivo::RejectTarget {

TargetType stausReport(const QString& sessionId)
{
    const auto body = parameters({{"sessionId", sessionId}, {"status", 1}});
    return {
        .name = u"stausReport"_s,
        .path = u"sdk-gateway/v1/statusReport"_s,
        .task = {.bodyParameters = body},
    };
}

} // namespace kivo::RejectTarget
