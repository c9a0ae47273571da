#include "KivoSdk/Services/UserService/UserService.h"

#include "KivoSdk/Network/Targets/UserTarget.h"

#include <algorithm>

namespace kivo {

namespace {

std::optional<PaymentTool> defaultTool(const std::vector<PaymentTool>& tools)
{
    if (tools.empty())
        return std::nullopt;
    const auto priority = std::ranges::find_if(tools, &PaymentTool::priorityCard);
    return priority != tools.end() ? *priority : tools.front();
}

} // namespace

DefaultUserService::DefaultUserService(std::shared_ptr<NetworkService> network,
                                       std::shared_ptr<SDKManager> sdkManager,
                                       std::shared_ptr<AuthManager> authManager)
    : m_network(std::move(network))
    , m_sdkManager(std::move(sdkManager))
    , m_authManager(std::move(authManager))
{
}

void DefaultUserService::setSelectedCard(std::optional<PaymentTool> card)
{
    m_selectedCard = std::move(card);
    Q_EMIT selectedCardChanged();
}

Task<> DefaultUserService::loadUserData()
{
    const auto user = co_await m_network->request<UserModel>(listTarget());
    const auto& tools = user.paymentToolInfo.paymentTool;
    m_additionalCards = tools.size() > 1;
    setUser(user);
    setSelectedCard(defaultTool(tools));
}

Task<> DefaultUserService::refreshUserData()
{
    setUser(co_await m_network->request<UserModel>(listTarget()));
}

void DefaultUserService::clearUser()
{
    setUser(std::nullopt);
}

TargetType DefaultUserService::listTarget() const
{
    const auto order = m_sdkManager->authInfo();
    const auto& sessionId = m_authManager->sessionId;
    if (!order || !sessionId)
        throw SDKError(ErrorCode::noData);

    if (m_sdkManager->payStrategy().usesPaymentAccounts()) {
        return UserTarget::getListPaymentAccounts(
            {.sessionId = *sessionId, .merchantLogin = order->merchantLogin, .orderId = order->orderId});
    }
    return UserTarget::getListCards({.sessionId = *sessionId, .order = *order});
}

void DefaultUserService::setUser(std::optional<UserModel> user)
{
    m_user = std::move(user);
    Q_EMIT userChanged();
}

} // namespace kivo
