/*
 * Reads the current user from the user service for the merchant header, and opens the logout
 * screen when the profile button is tapped.
 */
#include "KivoSdk/Modules/MerchInfoModule/MerchInfoModulePresenter.h"

namespace kivo {

MerchInfoModulePresenter::MerchInfoModulePresenter(std::shared_ptr<PaymentRouter> router,
                                                   std::shared_ptr<UserService> userService)
    : m_router(std::move(router))
    , m_userService(std::move(userService))
{
}

std::optional<MerchantInfo> MerchInfoModulePresenter::merchant() const
{
    const auto& user = m_userService->user();
    return user ? std::optional(user->merchantInfo) : std::nullopt;
}

void MerchInfoModulePresenter::didTapProfile()
{
    // Without a user there is nothing to present, so the tap has no effect.
    if (const auto& user = m_userService->user())
        m_router->presentLogout(user->userInfo);
}

} // namespace kivo
