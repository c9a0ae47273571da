#pragma once

#include "KivoSdk/Modules/Auth/AuthFlowFactory.h"

namespace kivo {

/// One attempt at the road from the gateway session to the customer's cards, by the strategy of the payment.
///
/// It and its flows live for that attempt only, so what they learn, such as the bank app they have come to,
/// is forgotten when it ends. What the session's services keep is not: the `AuthManager`'s session, method
/// and sign-in stay for the next attempt, which replaces them as it goes, and the attempt hands the next one
/// `withBindingId`. It opens the session, and with a saved sign-in goes on to the authorisation request
/// itself; every other method is a flow of its own. A flow that hands over to another does so through the
/// attempt. Each step awaits the next, and throws what it cannot deal with, which the attempt's top hands to
/// `AuthAttemptErrors`.
class AuthAttempt final : private AttemptRoad {
public:
    AuthAttempt(const AuthFlowFactory& flows, AuthScreen screen, WithBindingId withBindingId);
    AuthAttempt(const AuthAttempt&) = delete;
    AuthAttempt& operator=(const AuthAttempt&) = delete;

    /// Announces the road, follows it and handles its failure. Says whether the payment is to be tried again.
    Task<NextAttempt> run();

    /// For a customer who came back from a bank app without its answer: the picker, then the authorisation.
    Task<NextAttempt> runFromBankAppPicker();

    /// A bound card that is blocked asks the next session for the customer's other cards, and a session
    /// request that failed has still to ask with what it was given.
    WithBindingId withBindingId() const { return m_withBindingId; }

private:
    Task<NextAttempt> handlingErrors(Task<> road);
    Task<> startUserFlow();

    Task<> signInByBankApp() override { return m_bankApp.bankAuth(); }
    Task<> signInByPhone() override;
    Task<> authorise() override { return m_authorisation.authorise(); }
    void prepareDeviceReport() override { m_authorisation.prepareDeviceReport(); }
    Task<> offerSeamlessSignIn() override { return m_idService.offerSeamlessSignIn(); }
    Task<> loadCustomerData() override { return m_customerData.loadCustomerData(); }
    void endInFavourOf(NextAttempt next) override { m_next = next; }
    void setWithBindingId(WithBindingId withBindingId) override { m_withBindingId = withBindingId; }

    std::shared_ptr<AuthService> m_authService;
    std::shared_ptr<SDKManager> m_sdkManager;
    AuthAttemptErrors m_errors;
    BankAppFlow m_bankApp;
    IdServiceFlow m_idService;
    PhoneFlow m_phone;
    Authorisation m_authorisation;
    CustomerDataFlow m_customerData;
    BoundCardFlow m_boundCard;
    WithBindingId m_withBindingId;
    NextAttempt m_next = NextAttempt::none;
};

} // namespace kivo
