#pragma once

#include "KivoSdk/Core/LocatorService.h"
#include "KivoSdk/Modules/Auth/AuthAttemptErrors.h"
#include "KivoSdk/Modules/Auth/Flows/Authorisation.h"
#include "KivoSdk/Modules/Auth/Flows/BankAppFlow.h"
#include "KivoSdk/Modules/Auth/Flows/BoundCardFlow.h"
#include "KivoSdk/Modules/Auth/Flows/CustomerDataFlow.h"
#include "KivoSdk/Modules/Auth/Flows/IdServiceFlow.h"
#include "KivoSdk/Modules/Auth/Flows/PhoneFlow.h"

namespace kivo {

/// Makes the flows of an attempt, each with the services that it uses and no others.
class AuthFlowFactory {
public:
    explicit AuthFlowFactory(LocatorService& locator);

    AuthScreen screen(std::shared_ptr<AuthRouter> router, QPointer<AuthVC> view) const;
    AuthAttemptErrors errors(AuthScreen screen) const;

    BankAppFlow bankApp(AttemptRoad& road, AuthScreen screen) const;
    IdServiceFlow idService(AttemptRoad& road, AuthScreen screen) const;
    PhoneFlow phone(AttemptRoad& road, AuthScreen screen) const;
    Authorisation authorisation(AttemptRoad& road, AuthScreen screen) const;
    CustomerDataFlow customerData(AttemptRoad& road, AuthScreen screen) const;
    BoundCardFlow boundCard(AttemptRoad& road, AuthScreen screen) const;

    /// For the session that the attempt opens before it knows the method.
    std::shared_ptr<AuthService> authService() const;
    std::shared_ptr<SDKManager> sdkManager() const;

private:
    template<typename Service>
    std::shared_ptr<Service> resolve() const
    {
        return m_locator.resolve<Service>();
    }
    BindingReport bindingReport() const;

    LocatorService& m_locator;
};

} // namespace kivo
