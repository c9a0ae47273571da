#pragma once

#include "Sandbox/Bank/BankAppBackend.h"
#include "Sandbox/Bank/BankSetup.h"
#include "Sandbox/Bank/Ledger.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace kivo::sandbox {

/// A bank that runs in another process, reached through its control host. Every call blocks until it is
/// answered and throws `std::runtime_error` when the bank cannot be reached.
class RemoteBank final : public BankAppBackend {
public:
    /// Takes the Settings.json that the bank wrote.
    explicit RemoteBank(const std::filesystem::path& settingsFile);
    ~RemoteBank() override;

    Merchant merchant();
    Order registerOrder(std::int64_t amount = 150'000);
    std::string currentCode();
    std::vector<std::int64_t> charges(const Order& order);
    /// A saved sign-in, as if the customer had paid before.
    RefreshCookies issueRefreshCookies();

    std::optional<Order> orderOfLink(const std::string& link) override;
    std::optional<std::string> approveSignIn(const std::string& link) override;
    std::optional<std::string> declineSignIn(const std::string& link) override;
    bool payInvoice(const std::string& link) override;
    std::string issueAppToken() override;

private:
    struct Private;
    std::unique_ptr<Private> m_private;
};

} // namespace kivo::sandbox
