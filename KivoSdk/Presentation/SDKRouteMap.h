#pragma once

#include "KivoSdk/Presentation/Alert/AlertType.h"
#include "KivoSdk/Presentation/Transition.h"

namespace kivo {

/// The routes that the frame itself takes: into authorisation, and out to the bank's app.
class SDKRouteMap {
public:
    virtual ~SDKRouteMap() = default;

    virtual void presentAuth(const Transition& transition) = 0;

    /// The screen closes the payment by itself, right after the caller has had the answer.
    virtual Task<AlertResult> presentBankAppRedirect(const Transition& transition,
                                                     QString localSessionId) = 0;
};

} // namespace kivo
