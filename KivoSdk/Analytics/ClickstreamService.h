#pragma once

#include "KivoSdk/Analytics/AnalyticsService.h"
#include "KivoSdk/Analytics/ClickstreamClient.h"

#include <memory>

namespace kivo {

/// The bank's own analytics. It is silent unless the host has loaded the clickstream client by `config`, and
/// the configuration or the settings give a key.
class DefaultClickstreamService final : public AnalyticsService {
public:
    DefaultClickstreamService(std::shared_ptr<FeatureToggleService> featureToggle,
                              std::shared_ptr<LocalSessionIdentifierService> idService);

    void sendEvent(const QString& event, const QString& value) override;
    void sendEvent(const QString& event, const AnalyticsParameters& parameters) override;
    void sendError(const QString& event, const std::exception& error, const QVariantMap& parameters) override;
    void config() override;
    void startSession() override;
    void finishSession() override;

private:
    void setUpTools();
    void send(const QString& event, const QMap<QString, QString>& properties = {});

    std::shared_ptr<FeatureToggleService> m_featureToggle;
    std::shared_ptr<LocalSessionIdentifierService> m_idService;
    std::unique_ptr<ClickstreamClient> m_client;
};

} // namespace kivo
