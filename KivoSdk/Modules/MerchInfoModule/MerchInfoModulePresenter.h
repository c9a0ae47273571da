/*
 * Declares the presenter between the merchant header and the user service. It stores no customer
 * data itself, so each call reads what the service holds at that moment.
 */
#pragma once

#include "KivoSdk/Modules/Routes/PaymentRouter.h"
#include "KivoSdk/Services/UserService/UserService.h"

#include <memory>
#include <optional>

namespace kivo {

class MerchInfoModulePresenter final {
public:
    MerchInfoModulePresenter(std::shared_ptr<PaymentRouter> router, std::shared_ptr<UserService> userService);

    /// No value without the customer's data.
    std::optional<MerchantInfo> merchant() const;

    void didTapProfile();

private:
    std::shared_ptr<PaymentRouter> m_router;
    std::shared_ptr<UserService> m_userService;
};

} // namespace kivo
