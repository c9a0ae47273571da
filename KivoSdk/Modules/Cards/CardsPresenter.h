#pragma once

#include "KivoSdk/DesignSystem/CardCell.h"
#include "KivoSdk/Modules/Cards/CardsRouter.h"
#include "KivoSdk/Presentation/Alert/AlertService.h"
#include "KivoSdk/Services/PaymentTerms/PaymentTerms.h"

#include <QPointer>

#include <vector>

namespace kivo {

class CardsVC;

/// Lets the customer pick a tool that covers the amount due. The payment ends here when none does.
class CardsPresenter final : public std::enable_shared_from_this<CardsPresenter> {
public:
    CardsPresenter(std::vector<PaymentTool> cards, qint64 selectedId, Answer<PaymentTool> answer,
                   CardsRouter router, std::shared_ptr<AlertService> alertService,
                   std::shared_ptr<SDKManager> sdkManager, std::shared_ptr<AnalyticsManager> analytics,
                   std::shared_ptr<UserService> userService, std::shared_ptr<PaymentTerms> terms,
                   std::shared_ptr<FeatureToggleService> featureToggle);

    const std::vector<PaymentTool>& enoughtCards() const { return m_enoughtCards; }
    const std::vector<PaymentTool>& notEnoughtCards() const { return m_notEnoughtCards; }
    CardCellModel cellModel(const PaymentTool& card) const;

    /// No value for an order without an amount, which only connects a card.
    std::optional<QString> amountText() const;

    /// Going back keeps the selected tool, so it is possible only when that one can pay.
    bool canGoBack() const { return payableSelection() != nullptr; }

    void viewDidLoad(CardsVC* view);
    void didSelectCard(const PaymentTool& card);
    void back();

private:
    void updateCards();
    void buildSections();
    const PaymentTool* payableSelection() const;
    Task<> handleNoPayableCard();
    void finish(const PaymentTool& card, const QString& touched);

    std::vector<PaymentTool> m_cards;
    qint64 m_selectedId;
    Answer<PaymentTool> m_answer;
    CardsRouter m_router;
    std::shared_ptr<AlertService> m_alertService;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<AnalyticsManager> m_analytics;
    std::shared_ptr<UserService> m_userService;
    std::shared_ptr<PaymentTerms> m_terms;
    std::shared_ptr<FeatureToggleService> m_featureToggle;
    QPointer<CardsVC> m_view;
    std::vector<PaymentTool> m_enoughtCards;
    std::vector<PaymentTool> m_notEnoughtCards;
    bool m_hasGivenUp = false;
};

} // namespace kivo
