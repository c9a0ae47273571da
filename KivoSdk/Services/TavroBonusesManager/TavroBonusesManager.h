#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Core/AuthManager.h"
#include "KivoSdk/Core/FeatureToggleService.h"
#include "KivoSdk/Core/SDKManager.h"
#include "KivoSdk/Models/TavroBonusesModel.h"
#include "KivoSdk/Network/NetworkService.h"
#include "Platform/Async/Task.h"

#include <QObject>

#include <memory>
#include <optional>

namespace kivo {

/// The loyalty points that may pay a part of this order.
class TavroBonusesManager : public QObject {
    Q_OBJECT

public:
    /// The position of the points switch, which starts on even where no points are offered. Whether points
    /// are really spent is for `PaymentTerms` to say.
    virtual bool isSelected() const = 0;
    virtual void setSelected(bool isSelected) = 0;

    /// The last offer that arrived.
    virtual const std::optional<TavroBonusesModel>& tavroBonusesModel() const = 0;

    /// Whether points may be offered at all.
    virtual bool isBonusesAvailable() const = 0;

    virtual Task<> requestBonuses() = 0;

Q_SIGNALS:
    void isSelectedChanged();
};

class DefaultTavroBonusesManager final : public TavroBonusesManager {
public:
    DefaultTavroBonusesManager(std::shared_ptr<NetworkService> network,
                               std::shared_ptr<AuthManager> authManager,
                               std::shared_ptr<FeatureToggleService> featureToggle,
                               std::shared_ptr<SDKManager> sdkManager);

    bool isSelected() const override { return m_isSelected; }
    void setSelected(bool isSelected) override;
    const std::optional<TavroBonusesModel>& tavroBonusesModel() const override { return m_model; }
    bool isBonusesAvailable() const override;
    Task<> requestBonuses() override;

private:
    std::shared_ptr<NetworkService> m_network;
    std::shared_ptr<AuthManager> m_authManager;
    std::shared_ptr<FeatureToggleService> m_featureToggle;
    std::shared_ptr<SDKManager> m_sdkManager;
    bool m_isSelected = true;
    std::optional<TavroBonusesModel> m_model;
};

using TavroBonusesManagerAssembly =
    FactoryAssembly<TavroBonusesManager, DefaultTavroBonusesManager, NetworkService, AuthManager,
                    FeatureToggleService, SDKManager>;

} // namespace kivo
