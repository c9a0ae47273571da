#pragma once

#include "KivoSdk/Modules/Routes/AuthRouteMap.h"
#include "KivoSdk/Modules/Routes/PaymentRouteMap.h"
#include "KivoSdk/Modules/Routes/SharedRouteMap.h"
#include "KivoSdk/Presentation/Router.h"

#include <memory>
#include <vector>

namespace kivo {

/// The router that all blocks of one payment screen share. A route that returns a task waits for its
/// screen's answer.
class PaymentRouter final : public Router {
public:
    PaymentRouter(std::shared_ptr<PaymentRouteMap> paymentRouteMap,
                  std::shared_ptr<SharedRouteMap> sharedRouteMap, std::shared_ptr<AuthRouteMap> authRouteMap);

    /// These three throw `unowned` when the payment screen has left its sheet, so that no payment follows a
    /// question that nobody was asked.
    Task<PaymentTool> presentCards(std::vector<PaymentTool> cards, qint64 selectedId);
    Task<> presentOTP();
    Task<SecureChallengeResolution> presentChallenge();

    Task<> presentPartPay();
    Task<> presentBankAppPicker();
    Task<> presentPhoneNumberAuth(PhoneNumberAuthState state);

    void presentLogout(const UserInfo& user);

    /// Opens a second payment screen, for instalments, over this one.
    void presentPaymentMaster();

private:
    CoverPushTransition requiredTransition() const;

    std::shared_ptr<PaymentRouteMap> m_paymentRouteMap;
    std::shared_ptr<SharedRouteMap> m_sharedRouteMap;
    std::shared_ptr<AuthRouteMap> m_authRouteMap;
};

} // namespace kivo
