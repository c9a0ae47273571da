#pragma once

#include "KivoSdk/Modules/Auth/Flows/AttemptRoad.h"
#include "KivoSdk/Modules/Auth/Flows/AuthScreen.h"
#include "KivoSdk/Services/BankAppManager/BankAppManager.h"

#include <memory>
#include <vector>

namespace kivo {

/// Signs the customer in through one of the bank's apps: the saved one, or the released ones one after the
/// other while they turn out not to be installed, or the one that the customer picks.
class BankAppFlow {
public:
    BankAppFlow(AttemptRoad& road, AuthScreen screen, std::shared_ptr<AuthService> authService,
                std::shared_ptr<AuthManager> authManager,
                std::shared_ptr<EnvironmentManager> environmentManager,
                std::shared_ptr<BankAppManager> bankManager,
                std::shared_ptr<FeatureToggleService> featureToggle);

    Task<> bankAuth();
    /// The picker, then the authorisation request.
    Task<> selectBankAndAuthorise();

private:
    Task<> runBankAppAuth();
    Task<> runSavedBankAppAuth();
    Task<Result<>> waitForBankApp();

    AttemptRoad& m_road;
    AuthScreen m_screen;
    std::shared_ptr<AuthService> m_authService;
    std::shared_ptr<AuthManager> m_authManager;
    std::shared_ptr<EnvironmentManager> m_environmentManager;
    std::shared_ptr<BankAppManager> m_bankManager;
    std::shared_ptr<FeatureToggleService> m_featureToggle;
    /// The apps that this attempt tries, and the one that it tries now. An attempt builds the list once at
    /// most, since none of its roads comes back to the released apps, and a retry starts from the first.
    std::vector<BankApp> m_banks;
    size_t m_bankIndex = 0;
};

} // namespace kivo
