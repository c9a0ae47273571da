#include "KivoSdk/Modules/Auth/AuthAttempt.h"

#include "KivoSdk/Modules/Auth/AuthVC.h"

using namespace Qt::StringLiterals;

namespace kivo {

AuthAttempt::AuthAttempt(const AuthServices& services, std::shared_ptr<AuthRouter> router,
                         QPointer<AuthVC> view, WithBindingId withBindingId)
    : m_services(services)
    , m_router(std::move(router))
    , m_view(std::move(view))
    , m_withBindingId(withBindingId)
{
}

Task<NextAttempt> AuthAttempt::runFromBankAppPicker()
{
    return handlingErrors(selectBankAndAuthorise());
}

Task<NextAttempt> AuthAttempt::run()
{
    const auto announce = [this](const QString& name, const QString& step) {
        sendBindingEvent(name, BindingStage::Start, {{AnalyticsKey::Step, step}});
    };
    announce(u"BindingFlow"_s, u"GetSessionId"_s);
    if (strategy() == PayStrategy::bindingPayment) {
        announce(u"BindingPayment"_s, u"InitBindingPayment"_s);
        co_return co_await handlingErrors(startBindingPayment());
    }
    if (strategy() == PayStrategy::payWithBinding) {
        announce(u"PayWithBinding"_s, u"LegacyPayWithBindingSession"_s);
        co_return co_await handlingErrors(startLegacyPayWithBinding());
    }
    co_return co_await handlingErrors(startUserFlow());
}

Task<NextAttempt> AuthAttempt::handlingErrors(Task<> road)
{
    if (const auto done = co_await attempt(std::move(road)); !done)
        co_return co_await handleError(done.error());
    co_return m_next;
}

void AuthAttempt::showLoading()
{
    if (m_view)
        m_view->showLoading();
}

void AuthAttempt::hideLoading()
{
    if (m_view)
        m_view->hideLoading();
}

void AuthAttempt::sendEvent(const EventBuilder& event)
{
    m_services.analytics->sendEvent(event.build(), AnlyticsViewName::AuthView);
}

} // namespace kivo
