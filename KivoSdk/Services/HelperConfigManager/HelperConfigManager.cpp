/*
 * Combines the merchant's switches with the bank's feature toggles to decide which offers may be
 * shown.
 */
#include "KivoSdk/Services/HelperConfigManager/HelperConfigManager.h"

namespace kivo {

DefaultHelperConfigManager::DefaultHelperConfigManager(std::shared_ptr<FeatureToggleService> featureToggle)
    : m_featureToggle(std::move(featureToggle))
{
}

void DefaultHelperConfigManager::setConfig(const KWHelperConfig& config)
{
    m_config = config;
    // One switch left on, say `sbp` alone, keeps `helpersNeeded` as it was.
    if (!config.sbp && !config.creditCard && !config.debitCard)
        turnHelpersOff();
}

// The toggle is asked afresh on each call, and only when the merchant's switch is on;
// `helpersNeeded` plays no part.
bool DefaultHelperConfigManager::isEnabled(HelperKind kind) const
{
    switch (kind) {
    case HelperKind::sbp:
        return m_config.sbp && m_featureToggle->isEnabled(Feature::sbp);
    case HelperKind::creditCard:
        return m_config.creditCard && m_featureToggle->isEnabled(Feature::newCreditCard);
    case HelperKind::debitCard:
        return m_config.debitCard && m_featureToggle->isEnabled(Feature::newDebitCard);
    }
    return false;
}

} // namespace kivo
