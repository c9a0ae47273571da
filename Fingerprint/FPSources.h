#pragma once

#include "Platform/Device/AdTracking.h"
#include "Platform/Device/CallObserver.h"
#include "Platform/Device/MediaState.h"
#include "Platform/Device/NetworkInterfaces.h"
#include "Platform/Device/SystemInfo.h"
#include "Platform/Device/Telephony.h"

#include <memory>

namespace kivo {

/// Where the collector takes its facts from: this machine, unless a source is replaced.
struct FPSources {
    SystemInfo system;
    /// The one source that both threads share.
    std::shared_ptr<const NetworkInterfaces> network = std::make_shared<NetworkInterfaces>();
    std::shared_ptr<Telephony> telephony = std::make_shared<Telephony>();
    std::shared_ptr<CallObserver> calls = std::make_shared<CallObserver>();
    std::shared_ptr<MediaState> media = std::make_shared<MediaState>();
    std::shared_ptr<AdTracking> adTracking = std::make_shared<AdTracking>();
};

} // namespace kivo
