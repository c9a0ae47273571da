#include "KivoSdk/Modules/PurchaseModule/PurchaseModulePresenter.h"

#include "KivoSdk/Modules/PurchaseModule/PurchaseModuleVC.h"
#include "KivoSdk/Resources/Amounts.h"
#include "KivoSdk/Resources/L10n.h"

namespace kivo {

namespace {

QString firstPaymentNote(const Payment& payment)
{
    using namespace L10n::Payment;
    return payment.clientCommission ? partCommissionSubtitile(formattedPrice(*payment.clientCommission))
                                    : partSubtitileDateSubtitile(partSubtitileDateFirstSubtitile());
}

} // namespace

PurchaseModulePresenter::PurchaseModulePresenter(std::shared_ptr<PaymentTerms> terms,
                                                 std::shared_ptr<PartPayService> partPayService)
    : m_terms(std::move(terms))
    , m_partPayService(std::move(partPayService))
{
}

void PurchaseModulePresenter::viewDidLoad(PurchaseModuleVC* view)
{
    QObject::connect(m_terms.get(), &PaymentTerms::changed, view, [this, view] { update(*view); });
    update(*view);
}

void PurchaseModulePresenter::update(PurchaseModuleVC& view) const
{
    // The customer's data is cleared while the screen may still show, which must not blank it.
    const auto orderAmount = m_terms->orderAmount();
    if (!orderAmount || !view.isViewLoaded())
        return;

    const auto total = formattedPrice(*orderAmount);
    if (m_partPayService->bnplplanSelected())
        view.setItems(instalmentItems(total), PurchaseModuleVC::Style::instalments);
    else
        view.setItems({orderItem(total)}, PurchaseModuleVC::Style::order);
    view.setEarnedPoints(m_terms->earnedPoints().value_or(QString()));
}

std::vector<PurchaseModel> PurchaseModulePresenter::instalmentItems(const QString& total) const
{
    std::vector<PurchaseModel> items;
    for (const auto& payment : m_partPayService->schedule()) {
        const auto note = items.empty() ? firstPaymentNote(payment)
                                        : L10n::Payment::partSubtitileDateSubtitile(payment.date);
        items.push_back({.title = formattedPrice(payment.amount),
                         .subTitle = L10n::Payment::partSubtitile(total) + note});
    }
    if (items.empty())
        items.push_back({.title = total});
    return items;
}

PurchaseModel PurchaseModulePresenter::orderItem(const QString& total) const
{
    if (!m_terms->spendsPoints())
        return {.title = total};
    return {.title = formattedPrice(m_terms->amountDue().value_or(0)), .oldSumm = total};
}

} // namespace kivo
