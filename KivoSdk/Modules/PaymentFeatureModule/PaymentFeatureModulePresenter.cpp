/*
 * Decides which payment features are offered, describes each one as a cell model and reacts to
 * taps. The selected state lives in the services: a tap changes a service or opens the instalment
 * screen, and the services' change signals then make the view reload. Turning points on or off can
 * also lead to another card being selected.
 */
#include "KivoSdk/Modules/PaymentFeatureModule/PaymentFeatureModulePresenter.h"

#include "KivoSdk/Modules/PaymentFeatureModule/PaymentFeatureModels.h"
#include "KivoSdk/Modules/PaymentFeatureModule/PaymentFeatureModuleVC.h"

#include <QScopeGuard>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace kivo {

PaymentFeatureModulePresenter::PaymentFeatureModulePresenter(
    std::shared_ptr<PaymentRouter> router, std::shared_ptr<AnalyticsManager> analytics,
    std::shared_ptr<UserService> userService, std::shared_ptr<SDKManager> sdkManager,
    std::shared_ptr<PartPayService> partPayService, std::shared_ptr<TavroBonusesManager> tavroBonusesManager,
    std::shared_ptr<PaymentTerms> terms)
    : m_router(std::move(router))
    , m_analytics(std::move(analytics))
    , m_userService(std::move(userService))
    , m_sdkManager(std::move(sdkManager))
    , m_partPayService(std::move(partPayService))
    , m_tavroBonusesManager(std::move(tavroBonusesManager))
    , m_terms(std::move(terms))
{
}

std::vector<PaymentFeature> PaymentFeatureModulePresenter::features() const
{
    std::vector<PaymentFeature> features;
    // Instalments are not offered as a switch when the pay strategy is already partPay.
    if (m_partPayService->isBnplEnabled() && m_sdkManager->payStrategy() != PayStrategy::partPay)
        features.push_back(PaymentFeature::bnpl);
    if (m_tavroBonusesManager->isBonusesAvailable())
        features.push_back(PaymentFeature::tavro);
    return features;
}

PaymentFeatureModel PaymentFeatureModulePresenter::cellModel(PaymentFeature feature) const
{
    const auto position = [](bool isOn) { return isOn ? SwitchPosition::on : SwitchPosition::off; };
    if (feature == PaymentFeature::bnpl) {
        // The plan and its button are dereferenced unchecked, so ask only for a feature that
        // features() currently lists.
        return bnplFeatureModel(*m_partPayService->bnplplan()->buttonBnpl,
                                position(m_partPayService->bnplplanSelected()));
    }
    return tavroFeatureModel(m_tavroBonusesManager->tavroBonusesModel()->loyaltyAppInfo,
                             m_terms->orderAmount() == 0 ? OrderKind::connection : OrderKind::purchase,
                             position(m_tavroBonusesManager->isSelected()));
}

void PaymentFeatureModulePresenter::viewDidLoad(PaymentFeatureModuleVC* view)
{
    m_view = view;
    // A refused payment switches instalments off too, so the switches follow the services and not the taps.
    QObject::connect(m_partPayService.get(), &PartPayService::bnplplanSelectedChanged, view,
                     &PaymentFeatureModuleVC::reloadFeatures);
    QObject::connect(m_tavroBonusesManager.get(), &TavroBonusesManager::isSelectedChanged, view,
                     &PaymentFeatureModuleVC::reloadFeatures);
    // The first fill, as the signals report only later changes.
    view->reloadFeatures();
}

void PaymentFeatureModulePresenter::didSelect(PaymentFeature feature)
{
    const auto name = feature == PaymentFeature::bnpl ? u"BNPL"_s : u"Tavro"_s;
    m_analytics->sendEvent(EventBuilder{.base = u"Touch"_s, .value = name}.build(), m_view->analyticsName());

    if (feature == PaymentFeature::tavro) {
        // The switch is flipped before the card is checked, so the check sees the new choice.
        m_tavroBonusesManager->setSelected(!m_tavroBonusesManager->isSelected());
        checkSelectedCard();
    } else if (m_partPayService->isBnplEnabled() && !std::exchange(m_isPartPayOpen, true)) {
        // shared_from_this requires the presenter to be owned by a shared_ptr.
        startTask(shared_from_this(), &PaymentFeatureModulePresenter::openPartPay);
    }
}

Task<> PaymentFeatureModulePresenter::openPartPay()
{
    // Clears the flag on every way out, an exception included. Otherwise one failed presentation
    // would block later taps.
    const auto end = qScopeGuard([this] { m_isPartPayOpen = false; });
    co_await m_router->presentPartPay();
}

/// Without the points the selected card may fall short, and the first one that does not takes over.
void PaymentFeatureModulePresenter::checkSelectedCard()
{
    const auto& card = m_userService->selectedCard();
    const auto& user = m_userService->user();
    // The card is left as it is when instalments are selected, when there is no card or user to
    // work with, or when the card covers the payment.
    if (m_partPayService->bnplplanSelected() || !card || !user || m_terms->isCoveredBy(*card))
        return;

    const auto& tools = user->paymentToolInfo.paymentTool;
    // The list's order decides: if the first card falls short and the second and third both
    // suffice, the second is taken.
    const auto covering =
        std::ranges::find_if(tools, [this](const PaymentTool& tool) { return m_terms->isCoveredBy(tool); });
    // Selecting the same card again brings back the hint that it is short.
    m_userService->setSelectedCard(covering != tools.end() ? *covering : *card);
}

} // namespace kivo
