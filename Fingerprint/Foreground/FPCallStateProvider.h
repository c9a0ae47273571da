#pragma once

#include "Fingerprint/Foreground/FPCalls.h"

#include <QObject>

namespace kivo {

/// The active call. Durations are whole seconds.
struct FPCallInfo {
    static constexpr qint64 noDuration = -1;

    FPCallState state = FPCallState::none;
    FPCallDirection direction = FPCallDirection::none;
    FPCallType type = FPCallType::unknown;
    qint64 duration = noDuration;
    /// Up to now, and only while the call is connected.
    qint64 activeDuration = noDuration;
};

/// Whether the customer is on a call, or just was: somebody may be talking them through the payment.
class FPCallStateProvider final : public QObject {
public:
    FPCallStateProvider(std::shared_ptr<CallObserver> observer,
                        std::shared_ptr<const NetworkInterfaces> network);

    FPCallInfo getCallInfo();

private:
    std::shared_ptr<CallObserver> m_observer;
    FPCalls m_calls;
};

} // namespace kivo
