#pragma once

#include "KivoSdk/Core/AuthInfo.h"
#include "KivoSdk/Core/PayStrategy.h"
#include "KivoSdk/Models/BindingInfo.h"
#include "KivoSdk/Models/SDKError.h"
#include "KivoSdk/Public/KVError.h"
#include "KivoSdk/Public/KivoState.h"

#include <QObject>

#include <functional>
#include <memory>

namespace kivo {

/// What the merchant asked to have paid.
struct PaymentOrder {
    PayStrategy strategy = PayStrategy::auto_;
    AuthInfo authInfo;
    std::optional<BindingInfo> bindingInfo;
    QString apiKey;
    std::optional<QString> language;
    std::optional<QString> phone;
};

/// What the merchant is told.
struct PaymentOutcome {
    KivoState state = KivoState::cancelled;
    QString description;
    std::optional<QString> localSessionId;
};

/// Whatever shows the payment on the screen.
class PaymentSurface {
public:
    virtual ~PaymentSurface() = default;

    /// Calls `completion` once, when nothing of the payment can be seen any more.
    virtual void takeDown(std::function<void()> completion) = 0;
    /// Takes everything of the payment off the screen before it returns, without a turn of the event loop.
    virtual void takeDownAtOnce() = 0;
};

/// The open payment: its order, its scope, what is known of its outcome, and its one way out.
class SDKManager : public QObject {
    Q_OBJECT

public:
    using Completion = std::function<void(const PaymentOutcome&)>;

    /// Begins the payment's scope. Nothing of an earlier payment is left by then.
    virtual void open(PaymentOrder order, Completion completion) = 0;
    virtual void setSurface(std::shared_ptr<PaymentSurface> surface) = 0;
    virtual PaymentSurface* surface() const = 0;

    /// No value while no payment is open.
    virtual std::optional<AuthInfo> authInfo() const = 0;
    virtual std::optional<BindingInfo> bindingInfo() const = 0;

    /// Replaces the return URL of `authInfo`. No value brings the merchant's own back.
    virtual void overrideRedirectUri(std::optional<QString> redirectUri) = 0;

    virtual PayStrategy payStrategy() const = 0;
    virtual void setPayStrategy(PayStrategy strategy) = 0;

    /// Records `success` or `waiting`; call it as soon as it is known, before any sheet shows it. Only
    /// `success` replaces a recorded result. The other states are ignored: they are what is left when there
    /// is no result.
    virtual void setResult(KivoState state) = 0;

    /// What the merchant hears when the payment closes without a result.
    virtual void setError(KVError error) = 0;

    /// Ends the payment at once: no flow of it takes another step. Then the sheet is taken down, and then the
    /// merchant hears the result, else the error, else `cancelled`. Further calls do nothing.
    virtual void closeSdk() = 0;
    /// Closes as `closeSdk` does, but takes the sheet down and calls the merchant before it returns: for an
    /// application that ends, after which no turn of its event loop may come.
    virtual void closeAtOnce() = 0;
    void closeWithError(const SDKError& error);

    /// For a screen that answers its caller and ends the payment: the caller first gets its turn to say why.
    void closeSdkAfterAnswer();

    /// Every request on which the bank may take money goes through here.
    ///
    /// While it is in flight the sheet is locked, and a close that cannot be prevented reports `waiting`. A
    /// failure that is `Delivery::unanswered` records `waiting` before it is passed on. An answer that means
    /// "paid" must be recorded by the caller before it waits for anything else.
    template<typename Send, typename Reply = std::invoke_result_t<Send>>
    Reply sendPayingRequest(Send send)
    {
        const auto inFlight = beginPayingRequest();
        try {
            co_return co_await send();
        } catch (const SDKError& error) {
            if (error.delivery == Delivery::unanswered)
                setResult(KivoState::waiting);
            throw;
        }
    }

    virtual bool isPaying() const = 0;

Q_SIGNALS:
    void payingChanged();

    /// The outcome is settled and the scope has ended; the session's state is still in place.
    void closing(const kivo::PaymentOutcome& outcome);

    /// The sheet has gone. The session's state is cleared next, and then the merchant is called.
    void closed();

protected:
    /// The request counts as in flight for as long as the returned token lives.
    virtual std::shared_ptr<void> beginPayingRequest() = 0;
};

} // namespace kivo
