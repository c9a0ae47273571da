#include "KivoSdk/Core/DefaultSDKManager.h"

#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/Resources/L10n.h"
#include "Platform/Async/NextTurn.h"

#include <utility>

namespace kivo {

DefaultSDKManager::DefaultSDKManager(std::shared_ptr<AuthManager> authManager,
                                     std::shared_ptr<LocalSessionIdentifierService> localSessionIdService)
    : m_authManager(std::move(authManager))
    , m_localSessionIdService(std::move(localSessionIdService))
{
}

void DefaultSDKManager::open(PaymentOrder order, Completion completion)
{
    m_authManager->startNewPayment();
    m_authManager->apiKey = order.apiKey;
    m_authManager->orderID = order.authInfo.orderId;
    m_authManager->lang = order.language;
    m_authManager->phone = order.phone;
    m_authManager->initialPhone = order.phone;

    m_payment = std::make_shared<Payment>(
        Payment{.order = std::move(order), .completion = std::move(completion), .scope = Scope::begin()});
}

void DefaultSDKManager::setSurface(std::shared_ptr<PaymentSurface> surface)
{
    if (m_payment)
        m_payment->surface = std::move(surface);
}

PaymentSurface* DefaultSDKManager::surface() const
{
    return m_payment ? m_payment->surface.get() : nullptr;
}

std::optional<AuthInfo> DefaultSDKManager::authInfo() const
{
    if (!m_payment)
        return std::nullopt;
    auto info = m_payment->order.authInfo;
    info.redirectUri = m_payment->redirectUriOverride.value_or(info.redirectUri);
    return info;
}

std::optional<BindingInfo> DefaultSDKManager::bindingInfo() const
{
    return m_payment ? m_payment->order.bindingInfo : std::nullopt;
}

void DefaultSDKManager::overrideRedirectUri(std::optional<QString> redirectUri)
{
    if (m_payment)
        m_payment->redirectUriOverride = std::move(redirectUri);
}

PayStrategy DefaultSDKManager::payStrategy() const
{
    return m_payment ? m_payment->order.strategy : PayStrategy::auto_;
}

void DefaultSDKManager::setPayStrategy(PayStrategy strategy)
{
    if (m_payment)
        m_payment->order.strategy = strategy;
}

void DefaultSDKManager::setResult(KivoState state)
{
    if (!m_payment)
        return;
    if (state == KivoState::success || (state == KivoState::waiting && !m_payment->result))
        m_payment->result = state;
}

void DefaultSDKManager::setError(KVError error)
{
    if (m_payment)
        m_payment->error = std::move(error);
}

bool DefaultSDKManager::isPaying() const
{
    return m_payment && m_payment->payingRequests > 0;
}

std::shared_ptr<void> DefaultSDKManager::beginPayingRequest()
{
    if (!m_payment || m_payment->outcome)
        throw Cancelled();

    ++m_payment->payingRequests;
    Q_EMIT payingChanged();
    return {nullptr, [this, payment = std::weak_ptr(m_payment)](void*) {
                if (const auto stillOpen = payment.lock()) {
                    --stillOpen->payingRequests;
                    Q_EMIT payingChanged();
                }
            }};
}

void DefaultSDKManager::closeSdk()
{
    if (!m_payment || m_payment->outcome)
        return;

    if (isPaying())
        setResult(KivoState::waiting);
    m_payment->outcome = settleOutcome();
    m_payment->scope->end();
    Q_EMIT closing(*m_payment->outcome);

    // By the next turn the caller has returned and the cancelled flows have let go of their screens.
    laterInThisPayment (&DefaultSDKManager::takeSurfaceDown)();
}

std::function<void()> DefaultSDKManager::laterInThisPayment(void (DefaultSDKManager::*step)())
{
    return [this, step, payment = std::weak_ptr(m_payment)] {
        onNextTurn([this, step, payment] {
            if (!payment.expired())
                (this->*step)();
        });
    };
}

PaymentOutcome DefaultSDKManager::settleOutcome() const
{
    const auto outcome = [this](KivoState state, QString description) {
        return PaymentOutcome{state, std::move(description),
                              m_localSessionIdService->localSessionIdentifier()};
    };

    if (m_payment->result == KivoState::success)
        return outcome(KivoState::success, L10n::Alert::paySuccessTitle());
    if (m_payment->result == KivoState::waiting)
        return outcome(KivoState::waiting,
                       cachedLocalization() ? cachedLocalization()->payLoading : QString());
    if (m_payment->error)
        return outcome(KivoState::error, m_payment->error->errorDescription);
    return outcome(KivoState::cancelled, L10n::Error::close());
}

void DefaultSDKManager::takeSurfaceDown()
{
    if (m_payment->surface)
        m_payment->surface->takeDown(laterInThisPayment(&DefaultSDKManager::deliverResult));
    else
        deliverResult();
}

void DefaultSDKManager::deliverResult()
{
    const auto completion = std::exchange(m_payment->completion, nullptr);
    // A listener below may run the event loop, as a merchant's analytics can, and so come here again.
    if (!completion)
        return;
    const auto outcome = *m_payment->outcome;

    std::exchange(m_payment->surface, nullptr);
    Q_EMIT closed();
    std::exchange(m_payment, nullptr)->scope->leave();
    m_authManager->startNewPayment();
    m_localSessionIdService->setLocalSessionIdentifier(std::nullopt);

    // Last, because the merchant may start the next payment or replace this manager from in here.
    completion(outcome);
}

void DefaultSDKManager::closeAtOnce()
{
    closeSdk();
    if (!m_payment)
        return;
    // A take-down that slides would wait for turns of the event loop, and so would the one under way.
    if (m_payment->surface)
        m_payment->surface->takeDownAtOnce();
    deliverResult();
}

} // namespace kivo
