/*
 * Declares the logic behind the debit card offer. The view first asks what to show, then reports
 * the taps, and one flag keeps a single trip to the bank's app going at a time.
 */
#pragma once

#include "KivoSdk/Modules/BankAppLink/BankAppLink.h"
#include "KivoSdk/Modules/Helper/HelperRouter.h"
#include "KivoSdk/Services/HelperConfigManager/HelperConfigManager.h"
#include "KivoSdk/Services/UserService/UserService.h"

#include <memory>
#include <optional>

namespace kivo {

/// Offers a new debit card to a customer who has none. Every way out ends the payment.
class HelperPresenter final : public std::enable_shared_from_this<HelperPresenter> {
public:
    // The object has to be owned by a shared_ptr, because mainButtonTapped() calls
    // shared_from_this().
    HelperPresenter(HelperRouter router, BankAppLink bankAppLink, std::shared_ptr<SDKManager> sdkManager,
                    std::shared_ptr<UserService> userService,
                    std::shared_ptr<HelperConfigManager> helperConfigManager);

    std::optional<BannerList> banner() const;
    // Stricter than banner(): the debit card helper must be enabled as well.
    bool offersCard() const;

    void viewDidLoad(ContentVC* view);
    void mainButtonTapped();
    void cancelTapped();

private:
    Task<> openOffer();

    HelperRouter m_router;
    BankAppLink m_bankAppLink;
    std::shared_ptr<SDKManager> m_sdkManager;
    std::shared_ptr<UserService> m_userService;
    std::shared_ptr<HelperConfigManager> m_helperConfigManager;
    // True from the first tap on the main button until openOffer() ends.
    bool m_isLeavingForBankApp = false;
};

} // namespace kivo
