#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Core/AuthManager.h"
#include "KivoSdk/Core/FeatureToggleService.h"
#include "KivoSdk/Services/PartPayService/PartPayService.h"
#include "KivoSdk/Services/TavroBonusesManager/TavroBonusesManager.h"
#include "KivoSdk/Services/UserService/UserService.h"

#include <QObject>

#include <memory>
#include <optional>

namespace kivo {

/// What a paying request says about points. Neither is sent where no points are offered.
struct BonusesParameters {
    std::optional<bool> paymentInBonuses;
    std::optional<QString> sumBonuses;
};

/// What the customer's choices come to. Every screen and the paying request ask here, so that the amount
/// shown is the amount charged.
class PaymentTerms final : public QObject {
    Q_OBJECT

public:
    PaymentTerms(std::shared_ptr<UserService> userService, std::shared_ptr<PartPayService> partPayService,
                 std::shared_ptr<TavroBonusesManager> tavroBonuses, std::shared_ptr<AuthManager> authManager,
                 std::shared_ptr<FeatureToggleService> featureToggle);

    /// In minor units; no value without the customer's data.
    std::optional<qint64> orderAmount() const;

    /// What the card is charged now, in minor units: the first instalment, the order less the points, or the
    /// order. No value without the customer's data, or for instalments without a schedule.
    std::optional<qint64> amountDue() const;

    /// Whether the tool holds the amount due. While that is unknown, only an overdrawn tool does not.
    bool isCoveredBy(const PaymentTool& tool) const;

    /// Points are offered and switched on, and the order is not paid in instalments.
    bool spendsPoints() const;
    BonusesParameters bonusesParameters() const;

    /// The points that paying with the selected card earns, as the gateway wrote them.
    std::optional<QString> earnedPoints() const;

    /// The points to name beside a tool in a list of them.
    std::optional<QString> listedPoints(const PaymentTool& tool) const;

Q_SIGNALS:
    /// Any of the answers above may be another now.
    void changed();

private:
    bool showsCardPoints() const;

    std::shared_ptr<UserService> m_userService;
    std::shared_ptr<PartPayService> m_partPayService;
    std::shared_ptr<TavroBonusesManager> m_tavroBonuses;
    std::shared_ptr<AuthManager> m_authManager;
    std::shared_ptr<FeatureToggleService> m_featureToggle;
};

using PaymentTermsAssembly = FactoryAssembly<PaymentTerms, PaymentTerms, UserService, PartPayService,
                                             TavroBonusesManager, AuthManager, FeatureToggleService>;

} // namespace kivo
