#pragma once

#include "KivoSdk/Modules/BankAppPicker/BankAppCellModel.h"
#include "KivoSdk/Presentation/Alert/AlertService.h"
#include "KivoSdk/Services/AuthService/AuthService.h"
#include "Platform/AppState/ReturnWatcher.h"

#include <QPointer>

#include <optional>
#include <vector>

namespace kivo {

class BankAppPickerVC;

/// Lets the customer try the bank's apps one by one, and ends the payment when all have failed.
class BankAppPickerPresenter final : public std::enable_shared_from_this<BankAppPickerPresenter> {
public:
    BankAppPickerPresenter(Answer<> answer, std::shared_ptr<BankAppManager> bankManager,
                           std::shared_ptr<AuthService> authService, std::shared_ptr<SDKManager> sdkManager,
                           std::shared_ptr<AlertService> alertService,
                           std::shared_ptr<AnalyticsManager> analytics);

    const std::vector<BankAppCellModel>& bankAppModels() const { return m_bankAppModels; }

    void viewDidLoad(BankAppPickerVC* view);
    void didSelect(size_t row);
    void toggleBetaApps();
    void close() { m_sdkManager->closeSdk(); }

private:
    Task<> signIn(BankApp app);
    void watchForReturn();
    void applicationDidBecomeActive();
    void checkAllTapped();
    Task<> giveUp();
    void reload();
    void sendEvent(const EventBuilder& event);

    Answer<> m_answer;
    std::shared_ptr<BankAppManager> m_bankManager;
    std::shared_ptr<AuthService> m_authService;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<AlertService> m_alertService;
    std::shared_ptr<AnalyticsManager> m_analytics;
    QPointer<BankAppPickerVC> m_view;
    std::vector<BankAppCellModel> m_bankAppModels;
    ReturnWatcher m_returnWatcher;
    /// The app whose answer is awaited. The other rows stay usable, since it may never come.
    std::optional<BankApp> m_awaitedApp;
    bool m_isFinished = false;
};

} // namespace kivo
