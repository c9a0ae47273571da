/*
 * Keeps the accept button in step with the agreement check and ends the screen with the customer's
 * choice. Both buttons lead to finish, which stores the choice in the service before leaving, so
 * that it is there when the answer is called.
 */
#include "KivoSdk/Modules/PartPay/PartPayPresenter.h"

#include "KivoSdk/Modules/PartPay/PartPayVC.h"

using namespace Qt::StringLiterals;

namespace kivo {

PartPayPresenter::PartPayPresenter(Answer<> partPaySelected, std::shared_ptr<PartPayService> partPayService,
                                   std::shared_ptr<AnalyticsManager> analytics)
    : m_partPaySelected(std::move(partPaySelected))
    , m_partPayService(std::move(partPayService))
    , m_analytics(std::move(analytics))
{
}

void PartPayPresenter::viewDidLoad(PartPayVC* view)
{
    m_view = view;
    const auto followAgreement = [this] { m_view->setAcceptEnabled(m_partPayService->bnplCheckAccepted()); };
    // With the view's widget as context, Qt drops the connection when the widget is destroyed.
    QObject::connect(m_partPayService.get(), &PartPayService::bnplCheckAcceptedChanged, view->view(),
                     followAgreement);
    // The signal tells only of changes, so the current value is applied once here.
    followAgreement();
}

void PartPayPresenter::acceptTapped()
{
    finish(Choice::accepted);
}

void PartPayPresenter::cancelTapped()
{
    finish(Choice::declined);
}

void PartPayPresenter::finish(Choice choice)
{
    // A second tap during the leave would otherwise report and store a choice again.
    if (m_view->isLeaving())
        return;
    const auto name = choice == Choice::accepted ? u"ConfirmedByUser"_s : u"DeclinedByUser"_s;
    m_analytics->sendEvent(EventBuilder{.base = u"Touch"_s, .value = name}.build(), m_view->analyticsName());
    m_partPayService->setBnplplanSelected(choice == Choice::accepted);
    // The lambda holds its own copy of the answer, so it does not need the presenter to exist when
    // it runs.
    m_view->leave([answer = m_partPaySelected] { answer(); });
}

} // namespace kivo
