#pragma once

#include "KivoSdk/Models/SDKError.h"
#include "KivoSdk/Services/BindingService/BindingEvents.h"

#include <memory>

namespace kivo {

/// The analytics of a bound card's road. A payment of another strategy sends none of them.
class BindingReport {
public:
    BindingReport(std::shared_ptr<AnalyticsManager> analytics, std::shared_ptr<SDKManager> sdkManager);

    void send(const QString& name, BindingStage stage, AnalyticsParameters parameters) const;
    void sendFailure(const QString& name, const QString& step, const SDKError& error) const;

private:
    std::shared_ptr<AnalyticsManager> m_analytics;
    std::shared_ptr<SDKManager> m_sdkManager;
};

} // namespace kivo
