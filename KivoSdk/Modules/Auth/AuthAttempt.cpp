#include "KivoSdk/Modules/Auth/AuthAttempt.h"

namespace kivo {

AuthAttempt::AuthAttempt(const AuthFlowFactory& flows, AuthScreen screen, WithBindingId withBindingId)
    : m_authService(flows.authService())
    , m_sdkManager(flows.sdkManager())
    , m_errors(flows.errors(screen))
    , m_bankApp(flows.bankApp(*this, screen))
    , m_idService(flows.idService(*this, screen))
    , m_phone(flows.phone(*this, screen))
    , m_authorisation(flows.authorisation(*this, screen))
    , m_customerData(flows.customerData(*this, screen))
    , m_boundCard(flows.boundCard(*this, screen))
    , m_withBindingId(withBindingId)
{
}

Task<NextAttempt> AuthAttempt::runFromBankAppPicker()
{
    return handlingErrors(m_bankApp.selectBankAndAuthorise());
}

Task<NextAttempt> AuthAttempt::run()
{
    const auto strategy = m_sdkManager->payStrategy();
    if (strategy == PayStrategy::bindingPayment)
        return handlingErrors(m_boundCard.startBindingPayment());
    if (strategy == PayStrategy::payWithBinding)
        return handlingErrors(m_boundCard.startLegacyPayWithBinding());
    return handlingErrors(startUserFlow());
}

Task<NextAttempt> AuthAttempt::handlingErrors(Task<> road)
{
    if (const auto done = co_await attempt(std::move(road)); !done)
        co_return co_await m_errors.handleError(done.error());
    co_return m_next;
}

Task<> AuthAttempt::signInByPhone()
{
    // The customer types the number and signs in on the bank's page, which takes too long for a report
    // made before to stay fresh.
    m_authorisation.dropDeviceReport();
    return m_phone.phoneAuth();
}

Task<> AuthAttempt::startUserFlow()
{
    // The address lookup, and the keyring's answer of whether there is a saved sign-in.
    co_await m_authService->collectDeviceInfo();
    // With a saved sign-in the authorisation request follows the session at once, so its report is made
    // meanwhile. A session that chooses another method leaves the report to the request that ends it.
    if (m_authService->mayChooseRefresh())
        m_authorisation.prepareDeviceReport();

    // A session request that fails leaves it for the next attempt, which asks again.
    const auto method = co_await m_authService->getSessionId(m_withBindingId);
    m_withBindingId = WithBindingId::no;

    switch (method) {
    case AuthMethod::refresh:
        co_return co_await m_authorisation.authorise();
    case AuthMethod::bank:
        co_return co_await m_bankApp.bankAuth();
    case AuthMethod::nid:
        co_return co_await m_idService.nidAuth();
    case AuthMethod::phone:
        co_return co_await m_phone.phoneAuth();
    }
}

} // namespace kivo
