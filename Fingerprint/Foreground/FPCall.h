#pragma once

#include "Fingerprint/Foreground/FPDataUsageManager.h"
#include "Platform/Device/CallObserver.h"
#include "Platform/Time/Clock.h"

#include <optional>

namespace kivo {

/// The numbers of these two are those of the report. A call that another has put aside is `notConnected`.
enum class FPCallState { none = 0, notConnected = 1, connected = 2, ended = 3 };
enum class FPCallDirection { none = 0, incoming = 1, outgoing = 2 };

/// One call, from the first event that told of it.
class FPCall final {
public:
    FPCall(const SystemCall& call, std::shared_ptr<const NetworkInterfaces> network);

    static FPCallState stateOf(const SystemCall& call);

    /// Takes in a later event of the same call.
    void update(const SystemCall& call);
    void putAside() { m_state = FPCallState::notConnected; }

    const QUuid& uuid() const { return m_uuid; }
    FPCallState state() const { return m_state; }
    FPCallDirection direction() const { return m_direction; }
    FPCallType type() const { return m_meter.callType(); }

    /// When the call first connected.
    std::optional<Clock::Duration> startTime() const { return m_startTime; }

    /// For a call that goes on, the time of its latest event after the first.
    std::optional<Clock::Duration> endTime() const { return m_endTime; }

private:
    void enterState(FPCallState state);

    QUuid m_uuid;
    FPCallDirection m_direction;
    FPCallState m_state = FPCallState::none;
    std::optional<Clock::Duration> m_startTime;
    std::optional<Clock::Duration> m_endTime;
    FPDataUsageManager m_meter;
};

} // namespace kivo
