#pragma once

#include "KivoSdk/Services/AuthService/AuthService.h"
#include "Platform/Async/Task.h"

namespace kivo {

/// What follows an attempt that has ended.
enum class NextAttempt {
    none,
    fresh,
    /// After the bound card failed and the customer chose to pay the order in the ordinary way.
    asOrdinaryPayment,
};

/// The road of one attempt as its flows see it: where a flow hands over to another, it asks the attempt, so
/// that no flow knows another.
class AttemptRoad {
public:
    virtual Task<> signInByBankApp() = 0;
    virtual Task<> signInByPhone() = 0;
    virtual Task<> authorise() = 0;
    /// Has the report of the next authorisation request made while the customer is away.
    virtual void prepareDeviceReport() = 0;
    virtual Task<> offerSeamlessSignIn() = 0;
    virtual Task<> loadCustomerData() = 0;

    /// For a step that ends the attempt in favour of another, where it cannot say so by returning.
    virtual void endInFavourOf(NextAttempt next) = 0;
    /// Whether the next session asks for the customer's other cards.
    virtual void setWithBindingId(WithBindingId withBindingId) = 0;

protected:
    ~AttemptRoad() = default;
};

} // namespace kivo
