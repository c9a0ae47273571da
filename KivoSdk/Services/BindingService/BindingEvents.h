#pragma once

#include "KivoSdk/Analytics/AnalyticsManager.h"
#include "KivoSdk/Core/SDKManager.h"

#include <QString>

#include <memory>
#include <optional>

namespace kivo {

/// How far a step of a bound-card payment has come.
enum class BindingStage { Start, Open, Good, Fail, Available, Unavailable };

/// Reports the steps of a bound-card payment, each with the strategy of that moment.
class BindingEvents {
public:
    BindingEvents(std::shared_ptr<AnalyticsManager> analytics, std::shared_ptr<SDKManager> sdkManager,
                  std::optional<AnlyticsViewName> view);

    /// "PayBinding" is sent as "LCPayBindingStart", "LCGoodPayBinding" and so on.
    void send(const QString& name, BindingStage stage, AnalyticsParameters parameters = {}) const;

private:
    std::shared_ptr<AnalyticsManager> m_analytics;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::optional<AnlyticsViewName> m_view;
};

/// "true" or "false", and "None" for no value.
QString flagParameter(std::optional<bool> flag);

/// The raw value, and "None" for no value.
template<typename Enum>
QString enumParameter(std::optional<Enum> value)
{
    return value ? rawValue(*value) : QStringLiteral("None");
}

} // namespace kivo
