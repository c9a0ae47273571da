/*
 * Declares the instalment-plan calls and the one request struct they share, so a field added to it
 * is available to both builders.
 */
#pragma once

#include "KivoSdk/Network/TargetType.h"

/// Instalment plans.
namespace kivo::BnplTarget {

struct PlanRequest {
    QString sessionId;
    QString merchantLogin;
    QString orderId;
};

TargetType getBnplPlan(const PlanRequest& request);
TargetType createPaymentPlan(const PlanRequest& request);

} // namespace kivo::BnplTarget
