#pragma once

#include "Fingerprint/Foreground/FPCall.h"

#include <list>

namespace kivo {

/// The calls seen so far, in their order of arrival.
class FPCalls final {
public:
    explicit FPCalls(std::shared_ptr<const NetworkInterfaces> network);

    void addCall(const SystemCall& call);

    /// The call that the report speaks of: a connected one, else a ringing one, else one being dialled, else
    /// the last that has ended lately. Null when there is none. Calls that ended long ago are forgotten.
    const FPCall* getActiveCall();

private:
    std::shared_ptr<const NetworkInterfaces> m_network;
    std::list<FPCall> m_calls;
};

} // namespace kivo
