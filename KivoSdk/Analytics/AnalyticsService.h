#pragma once

#include "KivoSdk/Analytics/AnalyticsKey.h"
#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Core/FeatureToggleService.h"
#include "KivoSdk/Core/LocalSessionIdentifierService.h"

#include <QString>
#include <QVariant>

#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace kivo {

/// Somewhere that events go. No operation fails.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void sendEvent(const QString& event, const QString& value) = 0;
    virtual void sendEvent(const QString& event, const AnalyticsParameters& parameters) = 0;
    virtual void sendError(const QString& event, const std::exception& error,
                           const QVariantMap& parameters) = 0;

    virtual void config() = 0;
    virtual void startSession() = 0;
    virtual void finishSession() = 0;
};

/// Passes everything on to the bank's clickstream and to the merchant's providers, unless the bank has
/// switched one off. Who gets the events is settled at the first operation.
class DefaultAnalyticsService final : public AnalyticsService {
public:
    DefaultAnalyticsService(std::shared_ptr<FeatureToggleService> featureToggle,
                            std::shared_ptr<LocalSessionIdentifierService> idService);

    void sendEvent(const QString& event, const QString& value) override;
    void sendEvent(const QString& event, const AnalyticsParameters& parameters) override;
    void sendError(const QString& event, const std::exception& error, const QVariantMap& parameters) override;

    /// Configures the providers, tells them the SDK's version and starts their session, the first time only.
    void config() override;
    void startSession() override;
    void finishSession() override;

private:
    using Providers = std::vector<std::shared_ptr<AnalyticsService>>;

    Providers providers();

    std::shared_ptr<FeatureToggleService> m_featureToggle;
    std::shared_ptr<LocalSessionIdentifierService> m_idService;
    std::optional<Providers> m_providers;
    bool m_isConfigured = false;
};

using AnalyticsServiceAssembly = BuiltAssembly<AnalyticsService, DefaultAnalyticsService,
                                               FeatureToggleService, LocalSessionIdentifierService>;

} // namespace kivo
