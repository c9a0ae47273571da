#include "KivoSdk/Modules/Auth/AuthCoordinator.h"

#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/Logging/Log.h"
#include "KivoSdk/Modules/Auth/AuthVC.h"

using namespace Qt::StringLiterals;

namespace kivo {

AuthCoordinator::AuthCoordinator(Services services, AuthFlowFactory flows, std::shared_ptr<AuthRouter> router)
    : m_services(std::move(services))
    , m_flows(std::move(flows))
    , m_router(std::move(router))
{
}

void AuthCoordinator::start(AuthVC* view)
{
    m_view = view;
    m_router->setViewController(view);
    startTask(shared_from_this(), &AuthCoordinator::run);
}

void AuthCoordinator::customerReturnedByHimself()
{
    if (m_view)
        m_view->hideLoading();
    Log::log(DebugLogLevel::defaultLevel, u"🛠 User returned by himself"_s);

    if (bankAppsDefault.value().size() > 1) {
        startTask(shared_from_this(), &AuthCoordinator::runAttempts, Entry::bankAppPicker,
                  NextAttempt::fresh);
    } else {
        m_services.bankManager->setSelectedBank(std::nullopt);
        m_services.sdkManager->closeSdk();
    }
}

Task<> AuthCoordinator::run()
{
    auto started = co_await attempt(startPaymentSession());
    if (!started) {
        // The start fails as an attempt's road would, and may as well be followed by an attempt.
        auto errors = m_flows.errors(screen());
        started = co_await errors.handleError(started.error());
    }
    co_await runAttempts(Entry::road, *started);
}

Task<NextAttempt> AuthCoordinator::startPaymentSession()
{
    if (m_services.versionControlManager->isVersionDeprecated()) {
        co_await m_services.alertService->show(m_view, AlertType::versionDepricated);
        co_return NextAttempt::none;
    }
    if (const auto loaded = co_await attempt(m_services.remoteConfigService->loadConfig()); !loaded) {
        m_services.sdkManager->setError({loaded.error().publicDescription});
        co_await m_services.alertService->show(m_view, AlertType::defaultError);
        m_services.sdkManager->closeWithError(loaded.error());
        co_return NextAttempt::none;
    }

    // Only now, because a fresh installation knows no switch before its first configuration.
    if (m_services.sdkManager->payStrategy() == PayStrategy::payWithBinding
        && !m_services.featureToggle->isEnabled(Feature::payWithBinding))
        throw SDKError(ErrorCode::system);
    co_return NextAttempt::fresh;
}

Task<> AuthCoordinator::runAttempts(Entry entry, NextAttempt next)
{
    auto withBindingId = WithBindingId::no;
    while (next != NextAttempt::none) {
        prepareAttempt(next);
        AuthAttempt attempt(m_flows, screen(), withBindingId);
        next = co_await (std::exchange(entry, Entry::road) == Entry::bankAppPicker
                             ? attempt.runFromBankAppPicker()
                             : attempt.run());
        withBindingId = attempt.withBindingId();
    }
}

void AuthCoordinator::prepareAttempt(NextAttempt next)
{
    // What an attempt leaves behind, and the next one finds. The error that the failed attempt recorded stays
    // the merchant's outcome until a later step records another, since the customer may close the sheet at
    // any moment. What the session's services keep stays too, the `AuthManager`'s session, method and
    // sign-in among it, and the next attempt's own session request replaces it. `runAttempts` hands on the
    // last attempt's `withBindingId`, which only the attempt knows. The return URL is the merchant's again:
    // the phone sign-in, which brings one of its own, may not be the method of the next attempt.
    //
    // The flows are the attempt's own, so the next one tries the bank apps again from the first. Carrying the
    // position over would leave a customer who retries after approving in the second app with no app to sign
    // in with.
    m_services.sdkManager->overrideRedirectUri(std::nullopt);

    if (next == NextAttempt::asOrdinaryPayment) {
        if (m_view)
            m_view->showLoading();
        m_services.sdkManager->setPayStrategy(PayStrategy::pay);
    }
}

} // namespace kivo
