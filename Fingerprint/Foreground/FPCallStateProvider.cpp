#include "Fingerprint/Foreground/FPCallStateProvider.h"

namespace kivo {

namespace {

qint64 secondsBetween(std::optional<Clock::Duration> start, std::optional<Clock::Duration> end)
{
    if (!start || !end)
        return FPCallInfo::noDuration;
    return std::chrono::duration_cast<std::chrono::seconds>(*end - *start).count();
}

} // namespace

FPCallStateProvider::FPCallStateProvider(std::shared_ptr<CallObserver> observer,
                                         std::shared_ptr<const NetworkInterfaces> network)
    : m_observer(std::move(observer))
    , m_calls(std::move(network))
{
    for (const auto& call : m_observer->calls())
        m_calls.addCall(call);
    connect(m_observer.get(), &CallObserver::callChanged, this,
            [this](const SystemCall& call) { m_calls.addCall(call); });
}

FPCallInfo FPCallStateProvider::getCallInfo()
{
    const auto* call = m_calls.getActiveCall();
    if (!call)
        return {};

    const bool isConnected = call->state() == FPCallState::connected;
    return {
        .state = call->state(),
        .direction = call->direction(),
        .type = call->type(),
        .duration = secondsBetween(call->startTime(), call->endTime()),
        .activeDuration =
            isConnected ? secondsBetween(call->startTime(), Clock::instance().now()) : FPCallInfo::noDuration,
    };
}

} // namespace kivo
