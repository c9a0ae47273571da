/*
 * Turns the plan held by the PartPayService into ready texts and flags for the view, and carries
 * the customer's taps back to the service, the analytics and the router. The model is read afresh
 * on each call. The view must be registered before a tap arrives, because touch events are sent
 * under its analytics name.
 */
#include "KivoSdk/Modules/PartPayModule/PartPayModulePresenter.h"

#include "KivoSdk/Resources/Amounts.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

std::vector<PartCellModel> partsOf(const GraphBnpl& graph)
{
    const auto payments = graph.planPayments();
    std::vector<PartCellModel> parts;
    for (const auto& payment : payments) {
        // Read before the push, while the list is still empty for the first payment. That row
        // shows the graph's text if there is one, and otherwise its date. With three payments the
        // last is reached at size 2, and 2 + 1 == 3 marks it; a single payment is both first and
        // last.
        const bool isFirst = parts.empty();
        parts.push_back({.title = isFirst ? graph.text.value_or(payment.date) : payment.date,
                         .cost = formattedPrice(payment.amount),
                         .isFirst = isFirst,
                         .isLast = parts.size() + 1 == payments.size()});
    }
    return parts;
}

// Only the first product counts. A missing list, an empty one or a product without a commission
// gives nullopt, and then no badge is shown.
std::optional<qint64> commissionOf(const GraphBnpl& graph)
{
    const auto& products = graph.singleProductSixPart;
    return products && !products->empty() ? products->front().clientCommission : std::nullopt;
}

} // namespace

PartPayModulePresenter::PartPayModulePresenter(PartPayModuleRouter router,
                                               std::shared_ptr<AnalyticsManager> analytics,
                                               std::shared_ptr<PartPayService> partPayService)
    : m_router(std::move(router))
    , m_analytics(std::move(analytics))
    , m_partPayService(std::move(partPayService))
{
}

PartPayModel PartPayModulePresenter::model() const
{
    const auto plan = m_partPayService->bnplplan().value_or(BnplModel());
    PartPayModel model{.agreement = plan.offerText.value_or(QString()),
                       .isAgreementAccepted = m_partPayService->bnplCheckAccepted()};
    // Without a graph the title, parts and total stay empty, yet the agreement and its consent
    // flag are still filled in.
    if (const auto& graph = plan.graphBnpl) {
        model.title = graph->header.value_or(QString());
        model.commission = commissionOf(*graph);
        model.parts = partsOf(*graph);
        model.total = formattedPrice(graph->totalAmount());
    }
    return model;
}

void PartPayModulePresenter::viewDidLoad(ModuleVC* view)
{
    m_view = view;
    // The router needs its screen before linkTapped asks it to open the agreement.
    m_router.setViewController(view->contentVC());
}

void PartPayModulePresenter::checkTapped(bool isAccepted)
{
    m_partPayService->setBnplCheckAccepted(isAccepted);
    reportTouch(u"ApproveBNPL"_s);
}

void PartPayModulePresenter::linkTapped(const QString& link)
{
    reportTouch(u"AgreementView"_s);
    m_router.openAgreement(link);
}

void PartPayModulePresenter::reportTouch(const QString& name) const
{
    m_analytics->sendEvent(EventBuilder{.base = u"Touch"_s, .value = name}.build(), m_view->analyticsName());
}

} // namespace kivo
