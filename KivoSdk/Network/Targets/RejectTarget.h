#pragma once

#include "KivoSdk/Network/TargetType.h"

/// Telling the gateway that the customer has walked away from a session.
namespace kivo::RejectTarget {

TargetType stausReport(const QString& sessionId);

} // namespace kivo::RejectTarget
