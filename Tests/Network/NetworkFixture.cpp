/*
 * Builds the service graph for the network tests around a sandbox bank and one open order. The
 * constructor assembles the services from the bank's own settings, and a test may assemble them
 * again with others. Two small test doubles take the place of the payment manager and of
 * analytics: one supplies the order, the other writes event names to a list that the fixture
 * shares. The destructor fails the test if the bank recorded a violation.
 */
#include "Tests/Network/NetworkFixture.h"

#include "KivoSdk/Network/BaseRequestManager.h"
#include "KivoSdk/Network/DefaultNetworkService.h"
#include "KivoSdk/Network/HostManager.h"
#include "KivoSdk/Network/RemoteConfigService.h"
#include "KivoSdk/Network/Targets/PaymentTarget.h"
#include "Sandbox/Bank/DeviceReport.h"
#include "Tests/Support/HostApp.h"

namespace kivo::test {

namespace {

// Serves the order until it is closed; after closeSdk() authInfo() is empty. The farewell test
// uses this to take the order away while a request is pending.
class OpenOrder final : public SDKManager {
public:
    explicit OpenOrder(AuthInfo order)
        : m_order(std::move(order))
    {
    }

    std::optional<AuthInfo> authInfo() const override { return m_order; }
    void closeSdk() override { m_order.reset(); }
    void closeAtOnce() override { closeSdk(); }

    void open(PaymentOrder, Completion) override {}
    void setSurface(std::shared_ptr<PaymentSurface>) override {}
    PaymentSurface* surface() const override { return nullptr; }
    std::optional<BindingInfo> bindingInfo() const override { return {}; }
    void overrideRedirectUri(std::optional<QString>) override {}
    PayStrategy payStrategy() const override { return m_strategy; }
    void setPayStrategy(PayStrategy strategy) override { m_strategy = strategy; }
    void setResult(KivoState) override {}
    void setError(KVError) override {}
    bool isPaying() const override { return false; }

private:
    std::shared_ptr<void> beginPayingRequest() override { return {}; }

    std::optional<AuthInfo> m_order;
    PayStrategy m_strategy = PayStrategy::auto_;
};

// Keeps names only and drops parameters and error details. The list is shared with the fixture, so
// names survive when the services are assembled anew.
class EventNames final : public AnalyticsService {
public:
    explicit EventNames(std::shared_ptr<QStringList> names)
        : m_names(std::move(names))
    {
    }

    void sendEvent(const QString& event, const QString&) override { m_names->append(event); }
    void sendEvent(const QString& event, const AnalyticsParameters&) override { m_names->append(event); }
    void sendError(const QString& event, const std::exception&, const QVariantMap&) override
    {
        m_names->append(event);
    }
    void config() override {}
    void startSession() override {}
    void finishSession() override {}

private:
    std::shared_ptr<QStringList> m_names;
};

// The comma fold runs from left to right, so the assemblies register in the order in which they
// are listed.
template<typename... Assemblies>
void registerAll(LocatorService& locator)
{
    (Assemblies().registerIn(locator), ...);
}

} // namespace

// The bank, the order and the ids are declared ahead of deviceInfo and authInfo in the class, so
// they are ready for these initialisers.
NetworkFixture::NetworkFixture()
    : deviceInfo(text(sandbox::minimalDeviceReport()))
    , authInfo{
          .merchantLogin = merchantLogin, .orderId = orderId, .redirectUri = HostApp::returnUrl.toString()}
{
    assembleServices(bankSettings());
}

NetworkFixture::~NetworkFixture()
{
    EXPECT_THAT(bank.violations(), testing::IsEmpty());
    Scope::begin()->leave();
    // The members still exist in the destructor body, so queued work can run here while the bank
    // and the services are alive.
    drainEvents();
}

void NetworkFixture::assembleServices(const Settings& settings)
{
    Settings::install(settings);
    locator.registerInstance<SDKManager>(std::make_shared<OpenOrder>(authInfo));
    locator.registerInstance<AnalyticsService>(std::make_shared<EventNames>(m_events));
    registerAll<BuildSettingsAssembly, KeychainStorageAssembly, LocalSessionIdentifierServiceAssembly,
                AuthManagerAssembly, AnalyticsServiceManager, EnvironmentManagerAssembly, HostManagerAssembly,
                BaseRequestManagerAssembly, NetworkServiceAssembly, FeatureToggleServiceAssembly,
                VersionControlManagerAssembly, RemoteConfigServiceAssembly>(locator);

    // The key and the order id are set on every assembly, as the manager resolved here may be a
    // new one.
    const auto authManager = locator.resolve<AuthManager>();
    authManager->apiKey = text(bank.merchant().apiKey);
    authManager->orderID = orderId;
    locator.resolve<BaseRequestManager>()->updateB3Ids();
    // After a second assembly, tests must go through this member and not through a service pointer
    // they copied earlier.
    network = locator.resolve<NetworkService>();
}

Settings NetworkFixture::bankSettings() const
{
    return Settings::parse(QByteArray::fromStdString(bank.settingsJson()));
}

TargetType NetworkFixture::payOnline()
{
    return PaymentTarget::payOnline(
        {.sessionId = text(bank.signedInSession(order)), .paymentId = cardId, .deviceInfo = deviceInfo});
}

QStringList NetworkFixture::events() const
{
    // Work still in the queue may add names, so it runs before the list is copied.
    drainEvents();
    return *m_events;
}

} // namespace kivo::test
