#pragma once

#include "KivoSdk/Analytics/AnalyticsManager.h"
#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Models/BankApp.h"

#include <QObject>
#include <QUrl>

#include <vector>

namespace kivo {

/// The configured bank apps that are tried without asking, in their order: all but those in beta.
std::vector<BankApp> releasedBankApps();

/// Knows which of the bank's apps to open.
class BankAppManager : public QObject {
    Q_OBJECT

public:
    /// The app chosen in this process; else the only one there is; else the one that the customer used last.
    virtual std::optional<BankApp> selectedBank() = 0;
    virtual void setSelectedBank(std::optional<BankApp> app) = 0;

    /// Remembers the chosen app for later launches.
    virtual void saveSelectedBank() = 0;

    /// The app that the merchant named.
    virtual std::optional<BankApp> merchantBank() const = 0;

    /// Throws `bankAppNotFound` unless the link of a configured app contains `url`.
    virtual void setBankScheme(const QUrl& url) = 0;

    /// The selected app, else the merchant's.
    std::optional<BankApp> bankToOpen();

Q_SIGNALS:
    void bankAppSaved(const std::optional<kivo::BankApp>& app);
};

class DefaultBankAppManager final : public BankAppManager {
public:
    explicit DefaultBankAppManager(std::shared_ptr<AnalyticsManager> analytics);

    std::optional<BankApp> selectedBank() override;
    void setSelectedBank(std::optional<BankApp> app) override { m_selectedBank = std::move(app); }
    void saveSelectedBank() override;
    std::optional<BankApp> merchantBank() const override { return m_merchantBank; }
    void setBankScheme(const QUrl& url) override;

private:
    void reportSelectedBank(const QString& action, const QString& state = {}) const;

    std::shared_ptr<AnalyticsManager> m_analytics;
    std::optional<BankApp> m_selectedBank;
    std::optional<BankApp> m_merchantBank;
};

using BankAppManagerAssembly = FactoryAssembly<BankAppManager, DefaultBankAppManager, AnalyticsManager>;

} // namespace kivo
