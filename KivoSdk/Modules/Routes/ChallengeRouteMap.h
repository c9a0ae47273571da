#pragma once

#include "KivoSdk/Presentation/Transition.h"

namespace kivo {

/// The screen that a fraud review may ask for.
class ChallengeRouteMap {
public:
    virtual ~ChallengeRouteMap() = default;

    /// Returns when the code has been confirmed.
    virtual Task<> presentOTP(const Transition& transition) = 0;
};

} // namespace kivo
