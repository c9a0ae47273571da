#pragma once

#include "KivoSdk/Analytics/AnalyticsManager.h"
#include "KivoSdk/Core/AuthManager.h"
#include "KivoSdk/Core/SDKManager.h"
#include "KivoSdk/Services/BankAppManager/BankAppManager.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/Wait.h"

#include <QUrl>

#include <memory>
#include <set>
#include <utility>

namespace kivo {

/// Sends the customer to a bank app, and takes its answer from the merchant's return URL.
class BankAppSignIn final {
public:
    BankAppSignIn(std::shared_ptr<AnalyticsManager> analytics, std::shared_ptr<SDKManager> sdkManager,
                  std::shared_ptr<BankAppManager> bankAppManager, std::shared_ptr<AuthManager> authManager);

    Task<> run();
    void handleUrl(const QUrl& url);

private:
    QUrl authLink() const;
    void fail();
    void report(const QString& postState = {}) const;

    std::shared_ptr<AnalyticsManager> m_analytics;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<BankAppManager> m_bankAppManager;
    std::shared_ptr<AuthManager> m_authManager;
    Answer<> m_answer;
    /// The codes accepted, each with the state of the gateway session that it signed in. A session keeps its
    /// state from one sign-in to the next, so there only its code gives a replayed URL away. A new session
    /// has a state of its own, and the bank's app may well answer it with the code that it gave before.
    std::set<std::pair<QString, QString>> m_usedCodes;
};

} // namespace kivo
