#pragma once

#include "KivoSdk/Core/FeatureToggleService.h"
#include "KivoSdk/Core/PayStrategy.h"
#include "KivoSdk/Models/PaymentTool.h"

#include <QString>

namespace kivo {

/// The two lines that name a tool wherever it is shown.
struct ToolCaption {
    QString title;
    QString subtitle;
};

ToolCaption toolCaption(const PaymentTool& tool, PayStrategy strategy,
                        const FeatureToggleService& featureToggle);

/// The card's last digits as the customer sees them everywhere: "•• 4821".
QString maskedCardNumber(const PaymentTool& tool);

} // namespace kivo
