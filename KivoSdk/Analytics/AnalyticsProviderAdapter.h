#pragma once

#include "KivoSdk/Analytics/AnalyticsService.h"
#include "KivoSdk/Public/KivoAnalyticsProvider.h"

#include <memory>

namespace kivo {

/// Hands events to one of the merchant's providers, in the public types.
class AnalyticsProviderAdapter final : public AnalyticsService {
public:
    /// Gives the provider the user's identifier and the stored remote configuration.
    AnalyticsProviderAdapter(std::shared_ptr<KivoAnalyticsProvider> provider, const QString& userId);

    void sendEvent(const QString& event, const QString& value) override;
    void sendEvent(const QString& event, const AnalyticsParameters& parameters) override;
    void sendError(const QString& event, const std::exception& error, const QVariantMap& parameters) override;
    void config() override;
    void startSession() override;
    void finishSession() override;

private:
    std::shared_ptr<KivoAnalyticsProvider> m_provider;
};

} // namespace kivo
