#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Core/FeatureToggleService.h"
#include "KivoSdk/Public/KWHelperConfig.h"

#include <memory>

namespace kivo {

enum class HelperKind { sbp, creditCard, debitCard };

/// Which offers a customer who is short of money may see.
class HelperConfigManager {
public:
    virtual ~HelperConfigManager() = default;

    /// The merchant's switches alone.
    virtual const KWHelperConfig& config() const = 0;

    /// False once the merchant has turned the offers off, together or one by one.
    virtual bool helpersNeeded() const = 0;

    virtual void setConfig(const KWHelperConfig& config) = 0;
    virtual void turnHelpersOff() = 0;

    /// Both the merchant and the bank allow this offer.
    virtual bool isEnabled(HelperKind kind) const = 0;
};

class DefaultHelperConfigManager final : public HelperConfigManager {
public:
    explicit DefaultHelperConfigManager(std::shared_ptr<FeatureToggleService> featureToggle);

    const KWHelperConfig& config() const override { return m_config; }
    bool helpersNeeded() const override { return m_helpersNeeded; }
    void setConfig(const KWHelperConfig& config) override;
    void turnHelpersOff() override { m_helpersNeeded = false; }
    bool isEnabled(HelperKind kind) const override;

private:
    std::shared_ptr<FeatureToggleService> m_featureToggle;
    KWHelperConfig m_config;
    bool m_helpersNeeded = true;
};

using HelperConfigManagerAssembly =
    FactoryAssembly<HelperConfigManager, DefaultHelperConfigManager, FeatureToggleService>;

} // namespace kivo
