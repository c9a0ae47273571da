/*
 * Fills the service locator in four groups, split by how long their objects are meant to live.
 * Storage services come first, then the start services and route maps of the setup, and the
 * session group is registered anew for each payment. Registering a group again replaces its
 * earlier objects, so the group an assembly stands in decides which state survives a payment or a
 * logout.
 */
#include "KivoSdk/Composition/AssemblyManager.h"

#include "KivoSdk/Analytics/AnalyticsManager.h"
#include "KivoSdk/Composition/RouteMaps/DefaultAuthRouteMap.h"
#include "KivoSdk/Composition/RouteMaps/DefaultPaymentRouteMap.h"
#include "KivoSdk/Composition/RouteMaps/DefaultSDKRouteMap.h"
#include "KivoSdk/Composition/RouteMaps/DefaultSharedRouteMap.h"
#include "KivoSdk/Core/DefaultSDKManager.h"
#include "KivoSdk/Core/LocationManager.h"
#include "KivoSdk/Core/SetupManager.h"
#include "KivoSdk/Core/VersionControlManager.h"
#include "KivoSdk/Network/BaseRequestManager.h"
#include "KivoSdk/Network/CookieStorage.h"
#include "KivoSdk/Network/DefaultNetworkService.h"
#include "KivoSdk/Network/EnvironmentManager.h"
#include "KivoSdk/Network/HostManager.h"
#include "KivoSdk/Network/NetworkConnectionManager.h"
#include "KivoSdk/Network/RemoteConfigService.h"
#include "KivoSdk/Presentation/Alert/AlertService.h"
#include "KivoSdk/Services/AuthService/AuthService.h"
#include "KivoSdk/Services/BankAppManager/BankAppManager.h"
#include "KivoSdk/Services/BindingService/BindingService.h"
#include "KivoSdk/Services/BiometricAuthProvider/BiometricAuthProvider.h"
#include "KivoSdk/Services/HelperConfigManager/HelperConfigManager.h"
#include "KivoSdk/Services/OTPService/OTPManager.h"
#include "KivoSdk/Services/OTPService/OTPService.h"
#include "KivoSdk/Services/PartPayService/PartPayService.h"
#include "KivoSdk/Services/PayAmountValidationManager/PayAmountValidationManager.h"
#include "KivoSdk/Services/PaymentService/PaymentService.h"
#include "KivoSdk/Services/PaymentTerms/PaymentTerms.h"
#include "KivoSdk/Services/SeamlessAuthService/SeamlessAuthService.h"
#include "KivoSdk/Services/SecureChallengeService/SecureChallengeService.h"
#include "KivoSdk/Services/TavroBonusesManager/TavroBonusesManager.h"
#include "KivoSdk/Services/UserService/UserService.h"
#include "KivoSdk/Services/WebAuthService/WebAuthService.h"

namespace kivo {

namespace {

/// An assembly that builds at once must come after those of its dependencies.
template<std::derived_from<Assembly> Next>
void add(LocatorService& locator)
{
    // The assembly is a temporary that is gone after this statement, so nothing it leaves in the
    // locator may refer back to it.
    Next().registerIn(locator);
}

} // namespace

// A list of its own because logout runs it again, whereas the start services are registered at
// setup.
void AssemblyManager::registerStorageServices(LocatorService& locator)
{
    add<KeychainStorageAssembly>(locator);
    add<CookieStorageAssembly>(locator);
}

// An assembly here that builds at once finds only the storage services and the lines above its
// own, so check both before moving a line.
void AssemblyManager::registerStartAssemblies(LocatorService& locator)
{
    add<NetworkConnectionManagerAssembly>(locator);
    add<AuthManagerAssembly>(locator);
    add<LocalSessionIdentifierServiceAssembly>(locator);
    add<FeatureToggleServiceAssembly>(locator);
    // DefaultClickstreamService takes the feature toggles and the session identifiers in its
    // constructor, so their assemblies stay above this one.
    add<AnalyticsServiceAssembly>(locator);
    add<SDKManagerAssembly>(locator);
    add<SetupManagerAssembly>(locator);
    add<VersionControlManagerAssembly>(locator);
    // Despite its name this is an assembly too, or the constraint on add would reject it.
    add<AnalyticsServiceManager>(locator);
    add<EnvironmentManagerAssembly>(locator);
    add<HostManagerAssembly>(locator);
    add<BankAppManagerAssembly>(locator);
    add<HelperConfigManagerAssembly>(locator);
    add<BaseRequestManagerAssembly>(locator);
    add<NetworkServiceAssembly>(locator);
    add<RemoteConfigServiceAssembly>(locator);
}

// Registered at setup and not for each payment, so a route map that kept a payment's state would
// carry it into the next one.
void AssemblyManager::registerRouteMaps(LocatorService& locator)
{
    add<SDKRouteMapAssembly>(locator);
    add<AuthRouteMapAssembly>(locator);
    add<SharedRouteMapAssembly>(locator);
    add<PaymentRouteMapAssembly>(locator);
}

// A longer-lived service that holds on to an object from this list still has the last payment's
// after the next registration; it has to ask the locator again.
void AssemblyManager::registerSessionAssemblies(LocatorService& locator)
{
    add<BiometricAuthProviderAssembly>(locator);
    add<PersonalMetricsServiceAssembly>(locator);
    add<AlertServiceAssembly>(locator);
    add<WebAuthServiceAssembly>(locator);
    add<SeamlessAuthServiceAssembly>(locator);
    add<AuthServiceAssembly>(locator);
    add<BindingServiceAssembly>(locator);
    add<OTPManagerAssembly>(locator);
    add<OTPServiceAssembly>(locator);
    add<UserServiceAssembly>(locator);
    add<LocationManagerAssembly>(locator);
    // Here and not among the start services, so that no payment inherits the last one's payment token.
    add<PaymentServiceAssembly>(locator);
    add<SecureChallengeServiceAssembly>(locator);
    add<PartPayServiceAssembly>(locator);
    add<PayAmountValidationManagerAssembly>(locator);
    add<TavroBonusesManagerAssembly>(locator);
    // A new service with state for one payment belongs in this list, below whatever it needs while
    // being built.
    add<PaymentTermsAssembly>(locator);
}

} // namespace kivo
