#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Core/AuthManager.h"
#include "KivoSdk/Core/SDKManager.h"
#include "KivoSdk/Models/UserModel.h"
#include "KivoSdk/Network/NetworkService.h"
#include "Platform/Async/Task.h"

#include <QObject>

#include <memory>
#include <optional>

namespace kivo {

/// The signed-in customer's data for this order, and the tool that will pay. A failed load changes nothing.
class UserService : public QObject {
    Q_OBJECT

public:
    virtual const std::optional<UserModel>& user() const = 0;

    /// Whether the last `loadUserData` found more than one tool.
    virtual bool additionalCards() const = 0;

    virtual const std::optional<PaymentTool>& selectedCard() const = 0;
    virtual void setSelectedCard(std::optional<PaymentTool> card) = 0;

    /// Loads the data, and selects the first priority tool, else the first tool.
    virtual Task<> loadUserData() = 0;

    /// Loads the data again, and keeps the selection.
    virtual Task<> refreshUserData() = 0;

    /// Keeps the selection too.
    virtual void clearUser() = 0;

Q_SIGNALS:
    void userChanged();
    void selectedCardChanged();
};

class DefaultUserService final : public UserService {
public:
    DefaultUserService(std::shared_ptr<NetworkService> network, std::shared_ptr<SDKManager> sdkManager,
                       std::shared_ptr<AuthManager> authManager);

    const std::optional<UserModel>& user() const override { return m_user; }
    bool additionalCards() const override { return m_additionalCards; }
    const std::optional<PaymentTool>& selectedCard() const override { return m_selectedCard; }
    void setSelectedCard(std::optional<PaymentTool> card) override;

    Task<> loadUserData() override;
    Task<> refreshUserData() override;
    void clearUser() override;

private:
    TargetType listTarget() const;
    void setUser(std::optional<UserModel> user);

    std::shared_ptr<NetworkService> m_network;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<AuthManager> m_authManager;
    std::optional<UserModel> m_user;
    std::optional<PaymentTool> m_selectedCard;
    bool m_additionalCards = false;
};

using UserServiceAssembly =
    FactoryAssembly<UserService, DefaultUserService, NetworkService, SDKManager, AuthManager>;

} // namespace kivo
