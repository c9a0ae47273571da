/*
 * Describes the loyalty points call, a v2 request whose body holds only the session id, passed
 * through parameters() like the bodies of the other targets.
 */
#include "KivoSdk/Network/Targets/TavroBonusesTarget.h"

#include "KivoSdk/Network/Targets/Parameters.h"

using namespace Qt::StringLiterals;

namespace kivo::TavroBonusesTarget {

TargetType orderTavroBonuses(const QString& sessionId)
{
    const auto body = parameters({{"sessionId", sessionId}});
    return {
        .name = u"orderTavroBonuses"_s,
        .path = u"sdk-gateway/v2/orderTavroBonuses"_s,
        .task = {.bodyParameters = body},
        .sampleName = u"OrderTavroBonuses"_s,
    };
}

} // namespace kivo::TavroBonusesTarget
