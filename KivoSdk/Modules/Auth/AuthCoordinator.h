#pragma once

#include "KivoSdk/Core/VersionControlManager.h"
#include "KivoSdk/Modules/Auth/AuthAttempt.h"
#include "KivoSdk/Network/RemoteConfigService.h"

#include <memory>

namespace kivo {

/// Leads a payment from its first screen to the payment screen: checks that the payment may start, then runs
/// attempts at the road one after the other, each one fresh, until one ends without asking for another.
class AuthCoordinator final : public std::enable_shared_from_this<AuthCoordinator> {
public:
    /// What the start of a payment and a customer's return from a bank app use.
    struct Services {
        std::shared_ptr<VersionControlManager> versionControlManager;
        std::shared_ptr<RemoteConfigService> remoteConfigService;
        std::shared_ptr<AlertService> alertService;
        std::shared_ptr<SDKManager> sdkManager;
        std::shared_ptr<FeatureToggleService> featureToggle;
        std::shared_ptr<BankAppManager> bankManager;
    };

    AuthCoordinator(Services services, AuthFlowFactory flows, std::shared_ptr<AuthRouter> router);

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

    AuthScreen screen() const { return m_flows.screen(m_router, m_view); }

    Services m_services;
    AuthFlowFactory m_flows;
    std::shared_ptr<AuthRouter> m_router;
    QPointer<AuthVC> m_view;
};

} // namespace kivo
