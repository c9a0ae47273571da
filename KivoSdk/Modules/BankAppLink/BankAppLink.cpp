#include "KivoSdk/Modules/BankAppLink/BankAppLink.h"

#include "KivoSdk/Presentation/UrlOpenable.h"

namespace kivo {

BankAppLink::BankAppLink(std::shared_ptr<BankAppManager> bankAppManager,
                         std::shared_ptr<SDKManager> sdkManager)
    : m_bankAppManager(std::move(bankAppManager))
    , m_sdkManager(std::move(sdkManager))
{
}

Task<> BankAppLink::openAndClose(std::optional<QString> page,
                                 std::function<Task<>()> presentBankAppPicker) const
{
    if (const auto link = linkTo(page); link && !openUrl(*link)) {
        co_await presentBankAppPicker();
        if (const auto pickedLink = linkTo(page))
            openUrl(*pickedLink);
    }
    m_sdkManager->closeSdk();
}

std::optional<QUrl> BankAppLink::linkTo(const std::optional<QString>& page) const
{
    const auto app = page ? m_bankAppManager->bankToOpen() : std::nullopt;
    return app ? joinedLink(app->utilLink, *page) : std::nullopt;
}

} // namespace kivo
