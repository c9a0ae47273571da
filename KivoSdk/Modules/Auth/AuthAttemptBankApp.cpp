#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/Modules/Auth/AuthAttempt.h"
#include "KivoSdk/Modules/Auth/AuthVC.h"

using namespace Qt::StringLiterals;

namespace kivo {

Task<> AuthAttempt::bankAuth()
{
    m_services.authManager->changeAuthMethod(AuthMethod::bank);

    if (environment() == KEnvironment::sandboxFakeBankApp) {
        co_await m_router->presentFakeScreen();
        co_await authorise();
    } else if (m_services.bankManager->bankToOpen() && isEnabled(Feature::saveBank)) {
        co_await runSavedBankAppAuth();
    } else {
        co_await runBankAppAuth();
    }
}

Task<> AuthAttempt::runBankAppAuth()
{
    // With no released app there is still one attempt, in which the merchant's app may serve.
    const auto banks = releasedBankApps();
    for (size_t index = 0; index == 0 || index < banks.size(); ++index) {
        m_services.bankManager->setSelectedBank(banks.empty() ? std::nullopt : std::optional(banks[index]));
        const auto answered = co_await waitForBankApp();
        if (answered)
            co_return co_await authorise();
        if (!answered.error().is(ErrorCode::bankAppNotFound))
            break;
    }
    co_await phoneAuth();
}

Task<> AuthAttempt::runSavedBankAppAuth()
{
    const auto answered = co_await waitForBankApp();
    if (answered)
        co_await authorise();
    else if (answered.error().is(ErrorCode::bankAppNotFound) || answered.error().is(ErrorCode::bankAppError))
        co_await selectBankAndAuthorise();
    else
        throw answered.error();
}

Task<> AuthAttempt::selectBankAndAuthorise()
{
    co_await m_router->presentBankAppPicker();
    co_await authorise();
}

Task<Result<>> AuthAttempt::waitForBankApp()
{
    // The app may never answer and the swipe may be off, so the screen offers a way out meanwhile.
    hideLoading();
    if (m_view)
        m_view->showCancelButton();
    const auto answered = co_await attempt(m_services.authService->appAuth());
    if (m_view)
        m_view->hideCancelButton();
    co_return answered;
}

} // namespace kivo
