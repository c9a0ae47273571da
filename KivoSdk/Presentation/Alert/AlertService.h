#pragma once

#include "KivoSdk/Analytics/AnalyticsManager.h"
#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Core/FeatureToggleService.h"
#include "KivoSdk/Core/LocalSessionIdentifierService.h"
#include "KivoSdk/Core/SDKManager.h"
#include "KivoSdk/Core/SetupManager.h"
#include "KivoSdk/Presentation/Alert/AlertType.h"
#include "KivoSdk/Presentation/SDKRouteMap.h"

namespace kivo {

struct AlertContent;

/// Shows results and errors, and waits for the customer's answer.
class AlertService {
public:
    virtual ~AlertService() = default;

    /// Pushes the alert onto the sheet of `screen`, or onto the open payment's when that is null.
    ///
    /// After `approve` the alert has left again. After `cancel` it still shows, and the caller closes the
    /// payment. A success that the merchant wants no screen for answers `approve` at once.
    virtual Task<AlertResult> show(ContentVC* screen, AlertType::Any type) = 0;
};

class DefaultAlertService final : public AlertService {
public:
    DefaultAlertService(std::shared_ptr<SDKManager> sdkManager, std::shared_ptr<AnalyticsManager> analytics,
                        std::shared_ptr<SetupManager> setupManager,
                        std::shared_ptr<LocalSessionIdentifierService> localSessionIdService,
                        std::shared_ptr<FeatureToggleService> featureToggle,
                        std::shared_ptr<SDKRouteMap> routeMap);

    Task<AlertResult> show(ContentVC* screen, AlertType::Any type) override;

private:
    ContentNC* sheetOf(const ContentVC* screen) const;
    void report(const AlertContent& content) const;

    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<AnalyticsManager> m_analytics;
    std::shared_ptr<SetupManager> m_setupManager;
    std::shared_ptr<LocalSessionIdentifierService> m_localSessionIdService;
    std::shared_ptr<FeatureToggleService> m_featureToggle;
    std::shared_ptr<SDKRouteMap> m_routeMap;
};

using AlertServiceAssembly =
    FactoryAssembly<AlertService, DefaultAlertService, SDKManager, AnalyticsManager, SetupManager,
                    LocalSessionIdentifierService, FeatureToggleService, SDKRouteMap>;

} // namespace kivo
