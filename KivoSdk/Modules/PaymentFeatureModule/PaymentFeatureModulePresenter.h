/*
 * Declares the presenter behind the payment feature switches. The view asks which features exist,
 * requests a model for each and reports taps by feature, while the presenter calls the view back
 * to reload when a service changes.
 */
#pragma once

#include "KivoSdk/Analytics/AnalyticsManager.h"
#include "KivoSdk/DesignSystem/PaymentFeatureModel.h"
#include "KivoSdk/Modules/Routes/PaymentRouter.h"
#include "KivoSdk/Services/PaymentTerms/PaymentTerms.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace kivo {

// Only declared, since that class's header includes this one.
class PaymentFeatureModuleVC;

enum class PaymentFeature { bnpl, tavro };

/// The switches for paying in instalments and with points.
class PaymentFeatureModulePresenter final
    : public std::enable_shared_from_this<PaymentFeatureModulePresenter> {
public:
    PaymentFeatureModulePresenter(std::shared_ptr<PaymentRouter> router,
                                  std::shared_ptr<AnalyticsManager> analytics,
                                  std::shared_ptr<UserService> userService,
                                  std::shared_ptr<SDKManager> sdkManager,
                                  std::shared_ptr<PartPayService> partPayService,
                                  std::shared_ptr<TavroBonusesManager> tavroBonusesManager,
                                  std::shared_ptr<PaymentTerms> terms);

    // The order is the order of display: instalments first, then points. It is worked out from the
    // services on each call, so the result may differ between calls.
    std::vector<PaymentFeature> features() const;

    /// For one of `features`.
    PaymentFeatureModel cellModel(PaymentFeature feature) const;

    // Must run before didSelect, which reads the analytics name from the view kept here.
    void viewDidLoad(PaymentFeatureModuleVC* view);
    void didSelect(PaymentFeature feature);

private:
    Task<> openPartPay();
    void checkSelectedCard();

    std::shared_ptr<PaymentRouter> m_router;
    std::shared_ptr<AnalyticsManager> m_analytics;
    std::shared_ptr<UserService> m_userService;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<PartPayService> m_partPayService;
    std::shared_ptr<TavroBonusesManager> m_tavroBonusesManager;
    std::shared_ptr<PaymentTerms> m_terms;
    // Does not own the view, and becomes null by itself when the view is destroyed.
    QPointer<PaymentFeatureModuleVC> m_view;
    // True from the tap that opens the instalment screen until openPartPay ends.
    bool m_isPartPayOpen = false;
};

} // namespace kivo
