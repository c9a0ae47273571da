#pragma once

#include "KivoSdk/Analytics/AnalyticsService.h"
#include "KivoSdk/Core/AuthInfo.h"
#include "KivoSdk/Core/LocatorService.h"
#include "KivoSdk/Network/NetworkService.h"
#include "KivoSdk/Resources/Settings.h"
#include "Sandbox/Bank/Bank.h"
#include "Tests/Support/Awaiting.h"

#include <gmock/gmock.h>

namespace kivo::test {

inline QString text(const std::string& bytes)
{
    return QString::fromStdString(bytes);
}

/// The network layer, assembled as in the SDK and pointed at a sandbox bank, with one order open.
class NetworkFixture : public testing::Test {
protected:
    NetworkFixture();
    ~NetworkFixture() override;

    /// Builds the services anew, as the settings say.
    void assembleServices(const Settings& settings);
    Settings bankSettings() const;

    /// A card payment of the open order, in a session that is signed in.
    TargetType payOnline();

    template<typename T>
    static SDKError failureOf(Task<T> task)
    {
        const auto result = await(attempt(std::move(task)));
        EXPECT_FALSE(result.has_value()) << "The call succeeded";
        return result ? SDKError() : result.error();
    }

    /// The names of the analytics events so far.
    QStringList events() const;

    static constexpr qint64 cardId = 101;

    sandbox::Bank bank;
    const sandbox::Order order = bank.registerOrder();
    const QString orderId = text(order.invoiceId);
    const QString merchantLogin = text(bank.merchant().login);
    const QString deviceInfo;
    const AuthInfo authInfo;
    DefaultLocatorService locator;
    std::shared_ptr<NetworkService> network;

private:
    std::shared_ptr<QStringList> m_events = std::make_shared<QStringList>();
};

} // namespace kivo::test
