#pragma once

#include "KivoSdk/Analytics/AnalyticsManager.h"
#include "KivoSdk/Core/SDKManager.h"
#include "KivoSdk/Modules/Routes/AuthRouteMap.h"
#include "KivoSdk/Services/HelperConfigManager/HelperConfigManager.h"
#include "KivoSdk/Services/PartPayService/PartPayService.h"

#include <memory>

namespace kivo {

/// The frame of the payment screen. Each block has a presenter of its own.
class PaymentMasterPresenter final {
public:
    PaymentMasterPresenter(PaymentVCMode mode, std::shared_ptr<AnalyticsManager> analytics,
                           std::shared_ptr<SDKManager> sdkManager,
                           std::shared_ptr<HelperConfigManager> helperConfig,
                           std::shared_ptr<PartPayService> partPayService);

    AnlyticsViewName analyticsName() const;
    QString cancelTitle() const;
    double heightShare() const;

    void closeTapped();

private:
    PaymentVCMode m_mode;
    std::shared_ptr<AnalyticsManager> m_analytics;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<HelperConfigManager> m_helperConfig;
    std::shared_ptr<PartPayService> m_partPayService;
};

} // namespace kivo
