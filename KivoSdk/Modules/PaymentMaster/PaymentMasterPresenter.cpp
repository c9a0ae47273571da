#include "KivoSdk/Modules/PaymentMaster/PaymentMasterPresenter.h"

#include "KivoSdk/Presentation/ContentVC.h"
#include "KivoSdk/Resources/L10n.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

constexpr double heightShareWithOffers = 0.8;

} // namespace

PaymentMasterPresenter::PaymentMasterPresenter(PaymentVCMode mode,
                                               std::shared_ptr<AnalyticsManager> analytics,
                                               std::shared_ptr<SDKManager> sdkManager,
                                               std::shared_ptr<HelperConfigManager> helperConfig,
                                               std::shared_ptr<PartPayService> partPayService)
    : m_mode(mode)
    , m_analytics(std::move(analytics))
    , m_sdkManager(std::move(sdkManager))
    , m_helperConfig(std::move(helperConfig))
    , m_partPayService(std::move(partPayService))
{
}

AnlyticsViewName PaymentMasterPresenter::analyticsName() const
{
    return m_mode == PaymentVCMode::helper ? AnlyticsViewName::HelpersView : AnlyticsViewName::PayView;
}

QString PaymentMasterPresenter::cancelTitle() const
{
    return m_mode == PaymentVCMode::partPay ? L10n::Common::cancelPayTitle() : L10n::Common::cancelTitle();
}

double PaymentMasterPresenter::heightShare() const
{
    switch (m_mode) {
    case PaymentVCMode::pay:
        return m_partPayService->isBnplEnabled() ? heightShareWithOffers : ContentVC::standardHeightShare;
    case PaymentVCMode::helper:
        return m_helperConfig->isEnabled(HelperKind::creditCard) && m_helperConfig->isEnabled(HelperKind::sbp)
                   ? heightShareWithOffers
                   : ContentVC::standardHeightShare;
    case PaymentVCMode::connect:
        return ContentVC::standardHeightShare;
    case PaymentVCMode::partPay:
        break;
    }
    return 0;
}

void PaymentMasterPresenter::closeTapped()
{
    m_analytics->sendEvent(EventBuilder{.base = u"Touch"_s, .value = u"Close"_s}.build(), analyticsName());
    m_sdkManager->closeSdk();
}

} // namespace kivo
