/*
 * Declares the logic behind the module of offers. The view hands itself over first, then takes the
 * list of offers and returns the chosen one to didSelect(). A choice ends either in the bank's app
 * or on the payment screen.
 */
#pragma once

#include "KivoSdk/DesignSystem/PaymentFeatureModel.h"
#include "KivoSdk/Modules/BankAppLink/BankAppLink.h"
#include "KivoSdk/Modules/CardAccess/CardAccess.h"
#include "KivoSdk/Presentation/ModuleVC.h"
#include "KivoSdk/Services/HelperConfigManager/HelperConfigManager.h"
#include "KivoSdk/Services/PayAmountValidationManager/PayAmountValidationManager.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace kivo {

// Tells didSelect() which path to take: bnpl stays in the SDK, the other two follow a link.
enum class HelperType { sbp, credit, bnpl };

/// The ways out for a customer who is short of money: topping a card up, a credit card, or instalments.
class HelperFeatureModulePresenter final : public std::enable_shared_from_this<HelperFeatureModulePresenter> {
public:
    // Pairs what the grid draws with what a tap needs, so the view can hand back the whole offer
    // without looking inside it.
    struct Offer {
        HelperType type;
        PaymentFeatureModel model;
        /// The page of the bank's app that the offer leads to.
        std::optional<QString> deeplink;
    };

    HelperFeatureModulePresenter(std::shared_ptr<PaymentRouter> router,
                                 std::shared_ptr<CardAccess> cardAccess, BankAppLink bankAppLink,
                                 std::shared_ptr<AnalyticsManager> analytics,
                                 std::shared_ptr<UserService> userService,
                                 std::shared_ptr<SDKManager> sdkManager,
                                 std::shared_ptr<AlertService> alertService,
                                 std::shared_ptr<PartPayService> partPayService,
                                 std::shared_ptr<HelperConfigManager> helperConfigManager,
                                 std::shared_ptr<PayAmountValidationManager> payAmountValidationManager);

    // Builds a new list on each call from the current user, settings and amount checks. A caller
    // that maps positions to offers has to keep the list it drew.
    std::vector<Offer> helpers() const;

    // Has to run before didSelect(), which uses the stored view for analytics and card access.
    void viewDidLoad(ModuleVC* view);
    void didSelect(const Offer& offer);

private:
    bool isBeyondHelp() const;
    Task<> endForLackOfMoney();
    Task<> openDeeplink(QString deeplink);
    // Selects instalments, refreshes the user data, asks for another card if the selected one
    // falls short, and then presents the payment screen. It does nothing when no card is selected.
    Task<> continueInParts();
    void reportTouch(const QString& name) const;

    std::shared_ptr<PaymentRouter> m_router;
    std::shared_ptr<CardAccess> m_cardAccess;
    BankAppLink m_bankAppLink;
    std::shared_ptr<AnalyticsManager> m_analytics;
    std::shared_ptr<UserService> m_userService;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<AlertService> m_alertService;
    std::shared_ptr<PartPayService> m_partPayService;
    std::shared_ptr<HelperConfigManager> m_helperConfigManager;
    std::shared_ptr<PayAmountValidationManager> m_payAmountValidationManager;
    // Does not own the view, and turns null when the view is destroyed.
    QPointer<ModuleVC> m_view;
    // True while openDeeplink() runs, so a second tap cannot start another trip.
    bool m_isLeavingForBankApp = false;
};

} // namespace kivo
