#include "Fingerprint/Foreground/FPCalls.h"

#include <algorithm>

namespace kivo {

namespace {

constexpr std::chrono::minutes expiry(15);

bool isCallExpired(const FPCall& call)
{
    if (call.state() != FPCallState::ended)
        return false;
    const auto age = std::chrono::round<std::chrono::seconds>(Clock::instance().now() - *call.endTime());
    return std::chrono::floor<std::chrono::minutes>(age) > expiry;
}

} // namespace

FPCalls::FPCalls(std::shared_ptr<const NetworkInterfaces> network)
    : m_network(std::move(network))
{
}

void FPCalls::addCall(const SystemCall& call)
{
    if (FPCall::stateOf(call) == FPCallState::connected) {
        if (const auto other = std::ranges::find(m_calls, FPCallState::connected, &FPCall::state);
            other != m_calls.end())
            other->putAside();
    }

    if (const auto known = std::ranges::find(m_calls, call.uuid, &FPCall::uuid); known != m_calls.end())
        known->update(call);
    else
        m_calls.emplace_back(call, m_network);
}

const FPCall* FPCalls::getActiveCall()
{
    m_calls.remove_if(isCallExpired);

    if (const auto call = std::ranges::find(m_calls, FPCallState::connected, &FPCall::state);
        call != m_calls.end())
        return &*call;

    for (const auto direction : {FPCallDirection::incoming, FPCallDirection::outgoing}) {
        for (const auto& call : m_calls) {
            if (call.direction() == direction && call.state() != FPCallState::ended)
                return &call;
        }
    }
    return m_calls.empty() ? nullptr : &m_calls.back();
}

} // namespace kivo
