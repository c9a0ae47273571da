#include "KivoSdk/Services/TavroBonusesManager/TavroBonusesManager.h"

#include "KivoSdk/Network/Targets/TavroBonusesTarget.h"

namespace kivo {

namespace {

bool hasPoints(const std::optional<QString>& amount)
{
    return amount && *amount != u"0";
}

} // namespace

DefaultTavroBonusesManager::DefaultTavroBonusesManager(std::shared_ptr<NetworkService> network,
                                                       std::shared_ptr<AuthManager> authManager,
                                                       std::shared_ptr<FeatureToggleService> featureToggle,
                                                       std::shared_ptr<SDKManager> sdkManager)
    : m_network(std::move(network))
    , m_authManager(std::move(authManager))
    , m_featureToggle(std::move(featureToggle))
    , m_sdkManager(std::move(sdkManager))
{
}

void DefaultTavroBonusesManager::setSelected(bool isSelected)
{
    m_isSelected = isSelected;
    Q_EMIT isSelectedChanged();
}

bool DefaultTavroBonusesManager::isBonusesAvailable() const
{
    return m_featureToggle->isEnabled(Feature::tavroBonuses)
           && m_sdkManager->payStrategy() == PayStrategy::withBonuses && m_model
           && hasPoints(m_model->loyaltyAppInfo.maxPointsAmount)
           && hasPoints(m_model->loyaltyAppInfo.pointsPaymentAmount);
}

Task<> DefaultTavroBonusesManager::requestBonuses()
{
    const auto sessionId = m_authManager->sessionId;
    if (!sessionId)
        throw SDKError(ErrorCode::noData);
    m_model =
        co_await m_network->request<TavroBonusesModel>(TavroBonusesTarget::orderTavroBonuses(*sessionId));
}

} // namespace kivo
