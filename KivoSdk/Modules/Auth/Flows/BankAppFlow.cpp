/*
 * Signs the customer in through a bank's app and then hands control back to the shared
 * AttemptRoad. bankAuth picks one of three roads: the fake screen in the sandbox, the saved app,
 * or the released apps in turn. The last two wait in waitForBankApp, which returns a failure as a
 * value, so each road decides for itself whether to try another app, show the picker, go over to
 * the phone or throw.
 */
#include "KivoSdk/Modules/Auth/Flows/BankAppFlow.h"

namespace kivo {

BankAppFlow::BankAppFlow(AttemptRoad& road, AuthScreen screen, std::shared_ptr<AuthService> authService,
                         std::shared_ptr<AuthManager> authManager,
                         std::shared_ptr<EnvironmentManager> environmentManager,
                         std::shared_ptr<BankAppManager> bankManager,
                         std::shared_ptr<FeatureToggleService> featureToggle)
    : m_road(road)
    , m_screen(std::move(screen))
    , m_authService(std::move(authService))
    , m_authManager(std::move(authManager))
    , m_environmentManager(std::move(environmentManager))
    , m_bankManager(std::move(bankManager))
    , m_featureToggle(std::move(featureToggle))
{
}

Task<> BankAppFlow::bankAuth()
{
    m_authManager->changeAuthMethod(AuthMethod::bank);

    if (m_environmentManager->environment() == KEnvironment::sandboxFakeBankApp) {
        co_await m_screen.router().presentFakeScreen();
        co_return co_await m_road.authorise();
    }
    if (m_bankManager->bankToOpen() && m_featureToggle->isEnabled(Feature::saveBank))
        co_return co_await runSavedBankAppAuth();

    // With no released app there is still one attempt, in which the merchant's app may serve.
    m_banks = releasedBankApps();
    // The emptiness test guards front(), which is undefined on an empty vector.
    m_bankManager->setSelectedBank(m_banks.empty() ? std::nullopt : std::optional(m_banks.front()));
    co_await runBankAppAuth();
}

Task<> BankAppFlow::runBankAppAuth()
{
    while (true) {
        const auto answered = co_await waitForBankApp();
        if (answered)
            co_return co_await m_road.authorise();

        ++m_bankIndex;
        // With two apps, bankAppNotFound from the first moves the index to 1 and selects the
        // second; the same answer from the second makes it 2 and leads to the phone. An error of
        // another kind goes to the phone at once.
        if (m_bankIndex >= m_banks.size() || !answered.error().is(ErrorCode::bankAppNotFound))
            co_return co_await m_road.signInByPhone();
        m_bankManager->setSelectedBank(m_banks[m_bankIndex]);
    }
}

Task<> BankAppFlow::runSavedBankAppAuth()
{
    const auto answered = co_await waitForBankApp();
    if (answered)
        co_await m_road.authorise();
    else if (answered.error().is(ErrorCode::bankAppNotFound) || answered.error().is(ErrorCode::bankAppError))
        co_await selectBankAndAuthorise();
    else
        throw answered.error();
}

Task<> BankAppFlow::selectBankAndAuthorise()
{
    co_await m_screen.router().presentBankAppPicker();
    co_await m_road.authorise();
}

Task<Result<>> BankAppFlow::waitForBankApp()
{
    m_screen.hideLoading();
    m_screen.showCancelButton();
    // The customer is in the bank's app for seconds, and the request that follows the answer would otherwise
    // wait for the report.
    m_road.prepareDeviceReport();
    // The failure comes back as a Result and not as an exception, so the cancel button is hidden
    // on that path too.
    const auto answered = co_await attempt(m_authService->appAuth());
    m_screen.hideCancelButton();
    co_return answered;
}

} // namespace kivo
