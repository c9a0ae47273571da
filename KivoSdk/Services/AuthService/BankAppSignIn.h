#pragma once

#include "KivoSdk/Analytics/AnalyticsManager.h"
#include "KivoSdk/Core/AuthManager.h"
#include "KivoSdk/Core/SDKManager.h"
#include "KivoSdk/Services/BankAppManager/BankAppManager.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/Wait.h"

#include <QSet>
#include <QUrl>

#include <memory>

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
    /// The session keeps its state from one sign-in to the next, so only its code gives a replayed URL away.
    QSet<QString> m_usedCodes;
};

} // namespace kivo
