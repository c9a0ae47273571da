#pragma once

#include "KivoSdk/Modules/Auth/Flows/AttemptRoad.h"
#include "KivoSdk/Modules/Auth/Flows/AuthScreen.h"
#include "KivoSdk/Modules/Auth/Flows/BindingReport.h"

#include <memory>

namespace kivo {

/// Failures that no step of an attempt deals with, and of the start of the payment: the alert that they show
/// and what follows it.
class AuthAttemptErrors {
public:
    AuthAttemptErrors(AuthScreen screen, BindingReport report, std::shared_ptr<SDKManager> sdkManager);

    Task<NextAttempt> handleError(SDKError error);

private:
    Task<NextAttempt> handleBindingError(SDKError error);

    AuthScreen m_screen;
    BindingReport m_report;
    std::shared_ptr<SDKManager> m_sdkManager;
};

} // namespace kivo
