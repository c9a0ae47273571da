#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Core/Feature.h"
#include "KivoSdk/Models/FeaturesToggle.h"

#include <vector>

namespace kivo {

/// The switches that the bank turns through the remote configuration. Of two with one name the first counts.
class FeatureToggleService {
public:
    virtual ~FeatureToggleService() = default;

    virtual const std::vector<FeaturesToggle>& features() const = 0;
    virtual void setFeatures(std::vector<FeaturesToggle> features) = 0;

    /// A switch that the bank does not list is off.
    bool isEnabled(QStringView name) const { return toggleValue(features(), name).value_or(false); }
};

class DefaultFeatureToggleService final : public FeatureToggleService {
public:
    /// Starts with the switches of the last configuration that was stored.
    DefaultFeatureToggleService();

    const std::vector<FeaturesToggle>& features() const override { return m_features; }
    void setFeatures(std::vector<FeaturesToggle> features) override { m_features = std::move(features); }

private:
    std::vector<FeaturesToggle> m_features;
};

using FeatureToggleServiceAssembly = BuiltAssembly<FeatureToggleService, DefaultFeatureToggleService>;

} // namespace kivo
