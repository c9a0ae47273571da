/*
 * Holds the open payment behind SDKManager's interface. What belongs to one order sits in a single
 * shared Payment: the order with its callback, the scope, the surface, and the result and error
 * from which the outcome is settled. The base class drives part of it: sendPayingRequest takes a
 * token from beginPayingRequest and may call setResult, and closeWithError calls setError before
 * closeSdk.
 */
#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Core/AuthManager.h"
#include "KivoSdk/Core/LocalSessionIdentifierService.h"
#include "KivoSdk/Core/SDKManager.h"

namespace kivo {

class DefaultSDKManager final : public SDKManager {
public:
    DefaultSDKManager(std::shared_ptr<AuthManager> authManager,
                      std::shared_ptr<LocalSessionIdentifierService> localSessionIdService);

    void open(PaymentOrder order, Completion completion) override;
    void setSurface(std::shared_ptr<PaymentSurface> surface) override;
    PaymentSurface* surface() const override;
    std::optional<AuthInfo> authInfo() const override;
    std::optional<BindingInfo> bindingInfo() const override;
    void overrideRedirectUri(std::optional<QString> redirectUri) override;
    PayStrategy payStrategy() const override;
    void setPayStrategy(PayStrategy strategy) override;
    void setResult(KivoState state) override;
    void setError(KVError error) override;
    void closeSdk() override;
    void closeAtOnce() override;
    bool isPaying() const override;

private:
    /// All that belongs to one order. It is dropped as a whole, so nothing can be left for the next.
    struct Payment {
        PaymentOrder order;
        Completion completion;
        std::shared_ptr<Scope> scope;
        std::shared_ptr<PaymentSurface> surface;
        // Kept apart from the order's own authInfo, so that clearing it brings the merchant's URL
        // back.
        std::optional<QString> redirectUriOverride;
        std::optional<KivoState> result;
        std::optional<KVError> error;
        // A count can hold two overlapping requests, where a flag would be cleared by the first to
        // end.
        int payingRequests = 0;
        /// Settled when the payment closes.
        std::optional<PaymentOutcome> outcome;
    };

    // The base's sendPayingRequest keeps the token in its coroutine frame, so it is released on an
    // answer, on a throw and when the frame is destroyed.
    std::shared_ptr<void> beginPayingRequest() override;

    /// Runs `step` later, unless the present payment has been delivered by then.
    std::function<void()> laterInThisPayment(void (DefaultSDKManager::*step)());
    PaymentOutcome settleOutcome() const;
    void takeSurfaceDown();
    void deliverResult();

    std::shared_ptr<AuthManager> m_authManager;
    std::shared_ptr<LocalSessionIdentifierService> m_localSessionIdService;
    std::shared_ptr<Payment> m_payment;
};

using SDKManagerAssembly =
    BuiltAssembly<SDKManager, DefaultSDKManager, AuthManager, LocalSessionIdentifierService>;

} // namespace kivo
