#pragma once

#include "KivoSdk/Core/SDKManager.h"
#include "KivoSdk/Services/BankAppManager/BankAppManager.h"
#include "Platform/Async/Task.h"

#include <functional>
#include <memory>
#include <optional>

namespace kivo {

/// Ends the payment by sending the customer to a page of the bank's app.
class BankAppLink {
public:
    BankAppLink(std::shared_ptr<BankAppManager> bankAppManager, std::shared_ptr<SDKManager> sdkManager);

    /// Opens the app's `utilLink` followed by `page`, a text from the gateway. If nothing takes that link,
    /// the customer picks an app and it is tried once more. Then the payment closes, as it does at once when
    /// there is no link to try.
    Task<> openAndClose(std::optional<QString> page, std::function<Task<>()> presentBankAppPicker) const;

private:
    std::optional<QUrl> linkTo(const std::optional<QString>& page) const;

    std::shared_ptr<BankAppManager> m_bankAppManager;
    std::shared_ptr<SDKManager> m_sdkManager;
};

} // namespace kivo
