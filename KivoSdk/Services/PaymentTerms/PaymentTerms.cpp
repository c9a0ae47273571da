#include "KivoSdk/Services/PaymentTerms/PaymentTerms.h"

#include "KivoSdk/Resources/Amounts.h"

#include <algorithm>

namespace kivo {

namespace {

std::optional<QString> unlessNothing(const std::optional<QString>& points)
{
    return points && !points->isEmpty() && *points != u"0" ? points : std::nullopt;
}

} // namespace

PaymentTerms::PaymentTerms(std::shared_ptr<UserService> userService,
                           std::shared_ptr<PartPayService> partPayService,
                           std::shared_ptr<TavroBonusesManager> tavroBonuses,
                           std::shared_ptr<AuthManager> authManager,
                           std::shared_ptr<FeatureToggleService> featureToggle)
    : m_userService(std::move(userService))
    , m_partPayService(std::move(partPayService))
    , m_tavroBonuses(std::move(tavroBonuses))
    , m_authManager(std::move(authManager))
    , m_featureToggle(std::move(featureToggle))
{
    connect(m_userService.get(), &UserService::userChanged, this, &PaymentTerms::changed);
    connect(m_userService.get(), &UserService::selectedCardChanged, this, &PaymentTerms::changed);
    connect(m_partPayService.get(), &PartPayService::bnplplanSelectedChanged, this, &PaymentTerms::changed);
    connect(m_tavroBonuses.get(), &TavroBonusesManager::isSelectedChanged, this, &PaymentTerms::changed);
}

std::optional<qint64> PaymentTerms::orderAmount() const
{
    const auto& user = m_userService->user();
    return user ? std::optional(user->orderInfo.orderAmount.amount) : std::nullopt;
}

std::optional<qint64> PaymentTerms::amountDue() const
{
    if (m_partPayService->bnplplanSelected())
        return m_partPayService->firstInstalment();

    const auto order = orderAmount();
    if (!order || *order <= 0)
        return order;

    // Points can neither add to an order nor pay more than it costs.
    return *order - std::clamp<qint64>(minorUnits(bonusesParameters().sumBonuses), 0, *order);
}

bool PaymentTerms::isCoveredBy(const PaymentTool& tool) const
{
    return tool.amountData.amount >= amountDue().value_or(0);
}

bool PaymentTerms::spendsPoints() const
{
    return m_tavroBonuses->isBonusesAvailable() && m_tavroBonuses->isSelected()
           && !m_partPayService->bnplplanSelected();
}

BonusesParameters PaymentTerms::bonusesParameters() const
{
    if (!m_tavroBonuses->isBonusesAvailable())
        return {};
    if (!spendsPoints())
        return {.paymentInBonuses = false};
    return {.paymentInBonuses = true,
            .sumBonuses = m_tavroBonuses->tavroBonusesModel()->loyaltyAppInfo.maxPointsAmount};
}

std::optional<QString> PaymentTerms::earnedPoints() const
{
    const auto& card = m_userService->selectedCard();
    if (!card || !unlessNothing(card->precalculateBonuses))
        return std::nullopt;

    if (m_tavroBonuses->isBonusesAvailable()) {
        const auto& offer = m_tavroBonuses->tavroBonusesModel()->precalculateBonusesInfo;
        return unlessNothing(spendsPoints() ? offer.bonusesIsDeducted : offer.bonusesWithoutDeduction);
    }
    return showsCardPoints() && !m_partPayService->bnplplanSelected() ? card->precalculateBonuses
                                                                      : std::nullopt;
}

std::optional<QString> PaymentTerms::listedPoints(const PaymentTool& tool) const
{
    const bool isListed =
        showsCardPoints() && m_partPayService->bnplplanSelected() && !m_tavroBonuses->isBonusesAvailable();
    return isListed ? unlessNothing(tool.precalculateBonuses) : std::nullopt;
}

bool PaymentTerms::showsCardPoints() const
{
    return m_featureToggle->isEnabled(Feature::tavroBonuses) && m_authManager->tavroBonusesEnabled;
}

} // namespace kivo
