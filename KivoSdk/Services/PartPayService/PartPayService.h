#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Core/AuthManager.h"
#include "KivoSdk/Core/FeatureToggleService.h"
#include "KivoSdk/Core/SDKManager.h"
#include "KivoSdk/Models/BnplModel.h"
#include "KivoSdk/Network/NetworkService.h"
#include "KivoSdk/Network/Targets/BnplTarget.h"
#include "Platform/Async/Task.h"
#include "Platform/Support/RawValue.h"

#include <QObject>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace kivo {

/// Each of these may forbid instalments. One that has not been set does not.
enum class EnabledLevel { featureToggle, merch, session, bnplPlan, paymentToken, payMode };

constexpr auto rawValues(EnabledLevel)
{
    return std::to_array<RawValue<EnabledLevel>>({
        {EnabledLevel::featureToggle, u"featureToggle"},
        {EnabledLevel::merch, u"merch"},
        {EnabledLevel::session, u"session"},
        {EnabledLevel::bnplPlan, u"bnplPlan"},
        {EnabledLevel::paymentToken, u"paymentToken"},
        {EnabledLevel::payMode, u"payMode"},
    });
}

/// The instalment plan for this order, whether it may be offered, and what the customer made of it.
class PartPayService : public QObject {
    Q_OBJECT

public:
    /// The customer has chosen to pay in instalments.
    virtual bool bnplplanSelected() const = 0;
    virtual void setBnplplanSelected(bool isSelected) = 0;

    /// The agreement's box is ticked, as it is at first.
    virtual bool bnplCheckAccepted() const = 0;
    virtual void setBnplCheckAccepted(bool isAccepted) = 0;

    /// The last plan that arrived.
    virtual const std::optional<BnplModel>& bnplplan() const = 0;

    /// The plan's instalments; none without a plan.
    std::vector<Payment> schedule() const;
    std::optional<qint64> firstInstalment() const;

    virtual void setEnabledLevel(EnabledLevel level, bool isEnabled) = 0;

    /// There is a plan with a button, and no level forbids it.
    virtual bool isBnplEnabled() = 0;

    /// Neither asks anything when the bank, the merchant or the session has instalments off.
    virtual Task<> getBnplPlan() = 0;
    virtual Task<> createPaymentPlan() = 0;

Q_SIGNALS:
    void bnplplanSelectedChanged();
    void bnplCheckAcceptedChanged();
};

class DefaultPartPayService final : public PartPayService {
public:
    DefaultPartPayService(std::shared_ptr<NetworkService> network, std::shared_ptr<SDKManager> sdkManager,
                          std::shared_ptr<AuthManager> authManager,
                          std::shared_ptr<FeatureToggleService> featureToggle);

    bool bnplplanSelected() const override { return m_bnplplanSelected; }
    void setBnplplanSelected(bool isSelected) override;
    bool bnplCheckAccepted() const override { return m_bnplCheckAccepted; }
    void setBnplCheckAccepted(bool isAccepted) override;
    const std::optional<BnplModel>& bnplplan() const override { return m_bnplplan; }

    void setEnabledLevel(EnabledLevel level, bool isEnabled) override;
    bool isBnplEnabled() override;

    Task<> getBnplPlan() override;
    Task<> createPaymentPlan() override;

private:
    Task<> requestPlan(TargetType (*makeTarget)(const BnplTarget::PlanRequest&));
    bool mayRequestPlan() const;
    void logLevels() const;

    std::shared_ptr<NetworkService> m_network;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<AuthManager> m_authManager;
    std::shared_ptr<FeatureToggleService> m_featureToggle;
    bool m_bnplplanSelected = false;
    bool m_bnplCheckAccepted = true;
    std::map<EnabledLevel, bool> m_bnplEnabledLevels;
    std::optional<BnplModel> m_bnplplan;
};

using PartPayServiceAssembly = FactoryAssembly<PartPayService, DefaultPartPayService, NetworkService,
                                               SDKManager, AuthManager, FeatureToggleService>;

} // namespace kivo
