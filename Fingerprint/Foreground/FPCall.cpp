#include "Fingerprint/Foreground/FPCall.h"

namespace kivo {

FPCall::FPCall(const SystemCall& call, std::shared_ptr<const NetworkInterfaces> network)
    : m_uuid(call.uuid)
    , m_direction(call.isOutgoing ? FPCallDirection::outgoing : FPCallDirection::incoming)
    , m_meter(std::move(network))
{
    enterState(stateOf(call));
    if (call.hasEnded)
        m_endTime = Clock::instance().now();
}

FPCallState FPCall::stateOf(const SystemCall& call)
{
    if (call.hasEnded)
        return FPCallState::ended;
    return call.hasConnected ? FPCallState::connected : FPCallState::notConnected;
}

void FPCall::update(const SystemCall& call)
{
    enterState(stateOf(call));
    m_endTime = Clock::instance().now();
}

void FPCall::enterState(FPCallState state)
{
    m_state = state;
    if (state != FPCallState::connected)
        return;
    if (!m_startTime)
        m_startTime = Clock::instance().now();
    m_meter.startMeasuring();
}

} // namespace kivo
