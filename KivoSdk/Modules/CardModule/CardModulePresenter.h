#pragma once

#include "KivoSdk/Models/CardModel.h"
#include "KivoSdk/Modules/CardAccess/CardAccess.h"

#include <QPointer>

namespace kivo {

class CardModuleVC;

/// Shows the tool that is about to pay, and lets the customer change it.
class CardModulePresenter final : public std::enable_shared_from_this<CardModulePresenter> {
public:
    CardModulePresenter(std::shared_ptr<CardAccess> cardAccess, std::shared_ptr<AnalyticsManager> analytics,
                        std::shared_ptr<UserService> userService, std::shared_ptr<SDKManager> sdkManager,
                        std::shared_ptr<FeatureToggleService> featureToggle);

    /// No value while no tool is selected.
    std::optional<CardModel> cardModel() const;

    void viewDidLoad(CardModuleVC* view);
    void didTapCard();

private:
    Task<> openCardsList();

    std::shared_ptr<CardAccess> m_cardAccess;
    std::shared_ptr<AnalyticsManager> m_analytics;
    std::shared_ptr<UserService> m_userService;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<FeatureToggleService> m_featureToggle;
    QPointer<CardModuleVC> m_view;
};

} // namespace kivo
