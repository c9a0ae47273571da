#pragma once

#include "KivoSdk/Modules/Auth/AuthAttempt.h"

#include <memory>

namespace kivo {

/// Leads a payment from its first screen to the payment screen: checks that the payment may start, then runs
/// attempts at the road one after the other, each one fresh, until one ends without asking for another.
class AuthCoordinator final : public std::enable_shared_from_this<AuthCoordinator> {
public:
    AuthCoordinator(AuthServices services, std::shared_ptr<AuthRouter> router);

    /// Once, when the screen has loaded.
    void start(AuthVC* view);

    /// Offers the picker to a customer who came back without an answer, or closes when there is no choice.
    void customerReturnedByHimself();

private:
    enum class Entry { road, bankAppPicker };

    Task<> run();
    Task<NextAttempt> startPaymentSession();
    Task<> runAttempts(Entry entry, NextAttempt next);
    void prepareAttempt(NextAttempt next);

    AuthServices m_services;
    std::shared_ptr<AuthRouter> m_router;
    QPointer<AuthVC> m_view;
};

} // namespace kivo
