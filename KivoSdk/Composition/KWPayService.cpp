#include "KivoSdk/Composition/KWPayService.h"

#include "KivoSdk/Analytics/AnalyticsManager.h"
#include "KivoSdk/Analytics/MerchantProviders.h"
#include "KivoSdk/Composition/AssemblyManager.h"
#include "KivoSdk/Core/BuildSettings.h"
#include "KivoSdk/Core/KeychainStorage.h"
#include "KivoSdk/Core/LocalSessionIdentifierService.h"
#include "KivoSdk/Core/SetupManager.h"
#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/DesignSystem/Fonts.h"
#include "KivoSdk/Logging/LogService.h"
#include "KivoSdk/Network/CookieStorage.h"
#include "KivoSdk/Network/EnvironmentManager.h"
#include "KivoSdk/Network/NetworkService.h"
#include "KivoSdk/Network/Targets/RejectTarget.h"
#include "KivoSdk/Presentation/RootVC.h"
#include "KivoSdk/Presentation/SDKRouteMap.h"
#include "KivoSdk/Resources/L10n.h"
#include "KivoSdk/Services/AuthService/AuthService.h"
#include "KivoSdk/Services/HelperConfigManager/HelperConfigManager.h"
#include "KivoSdk/Services/PartPayService/PartPayService.h"
#include "Platform/Keychain/KeychainSet.h"
#include "Platform/Support/Diagnostics.h"
#include "Platform/Time/Clock.h"
#include "Platform/WebView/WebView.h"

#include <QPointer>

#include <atomic>
#include <mutex>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

/// Never destroyed by itself: by the time statics are, the application that its services need has gone.
constinit std::atomic<KWPayService*> payService = nullptr;

/// The saved sign-in, for a logout on any thread. Only the GUI thread can find out where it is kept.
struct SignInSuperseder {
    std::mutex mutex;
    std::optional<KeychainSet> signIn;
};

SignInSuperseder& signInSuperseder()
{
    // Never destroyed: another thread may log out while the process exits.
    static auto& superseder = *new SignInSuperseder;
    return superseder;
}

PaymentOutcome refusal(const QString& message)
{
    return {.state = KivoState::error, .description = message};
}

/// What the merchant hears of a failure that is being handled.
SDKError currentError()
{
    try {
        throw;
    } catch (const std::exception& error) {
        return SDKError::wrapping(error);
    } catch (...) {
        return SDKError(ErrorCode::unowned);
    }
}

} // namespace

KWPayService* KWPayService::instance()
{
    return payService;
}

KWPayService& KWPayService::create()
{
    if (!payService)
        payService = new KWPayService;
    return *payService.load();
}

void KWPayService::supersedeSignIn()
{
    std::optional<KeychainSet> set;
    {
        auto& signIn = signInSuperseder();
        const std::scoped_lock lock(signIn.mutex);
        set = signIn.signIn;
    }
    // Outside the lock, since a disk that refuses the mark makes it wait for the keyring.
    if (set)
        set->supersede();
    // A payment under way on the GUI thread must not send the pair that it knew, even before the hand-over.
    forgetKnownCookies();
}

bool KWPayService::forget()
{
    if (const auto* service = payService.load(); service && service->m_inProgress)
        return false;
    delete payService.exchange(nullptr);
    {
        auto& signIn = signInSuperseder();
        const std::scoped_lock lock(signIn.mutex);
        signIn.signIn.reset();
    }
    forgetMerchantProviders();
    forgetCachedDefaults();
    return true;
}

KWPayService::~KWPayService()
{
    for (const auto& connection : m_sdkManagerConnections)
        QObject::disconnect(connection);
}

void KWPayService::setup(const KivoOptions& options)
{
    {
        // The host's folder, where the mark lies, may have moved with its Info.plist.
        auto& signIn = signInSuperseder();
        const std::scoped_lock lock(signIn.mutex);
        signIn.signIn.emplace(DefaultKeychainStorage::signInSet());
    }
    if (m_inProgress) {
        m_postponedSetup = options;
        return;
    }

    Log::startSession(Clock::instance().currentDateTime());
    FontFamily::registerAllCustomFonts();

    m_locator.registerInstance<LogService>(std::make_shared<DefaultLogService>());
    BuildSettingsAssembly().registerIn(m_locator);
    AssemblyManager::registerStorageServices(m_locator);
    AssemblyManager::registerStartAssemblies(m_locator);
    AssemblyManager::registerRouteMaps(m_locator);

    applyOptions(options);
    connectSdkManager();
    m_locator.resolve<LocalSessionIdentifierService>()->readUserIdAhead();
}

void KWPayService::applyOptions(const KivoOptions& options)
{
    m_locator.resolve<SetupManager>()->resultViewNeeded = options.resultViewNeeded;
    m_locator.resolve<LogService>()->setup(options.environment);
    m_locator.resolve<EnvironmentManager>()->setEnvironment(options.environment);

    const auto authManager = m_locator.resolve<AuthManager>();
    authManager->bnplMerchEnabled = options.bnplPlan;
    authManager->tavroBonusesEnabled = options.tavroBonuses;

    const auto helperConfigManager = m_locator.resolve<HelperConfigManager>();
    helperConfigManager->setConfig(options.helperConfig);
    if (!options.helpers)
        helperConfigManager->turnHelpersOff();
}

void KWPayService::connectSdkManager()
{
    const auto sdkManager = m_locator.resolve<SDKManager>();
    m_sdkManagerConnections.push_back(
        QObject::connect(sdkManager.get(), &SDKManager::closing, sdkManager.get(),
                         [this](const PaymentOutcome& outcome) { sendStatusReport(outcome); }));
    m_sdkManagerConnections.push_back(
        QObject::connect(sdkManager.get(), &SDKManager::closed, sdkManager.get(),
                         [this] { m_locator.resolve<AnalyticsService>()->finishSession(); }));
}

void KWPayService::pay(QWidget* view, const PayCall& call, SDKManager::Completion completion)
{
    if (const auto& problem = Settings::current().problem)
        return completion(refusal(*problem));
    if (call.earlyRefusal)
        return completion(refusal(*call.earlyRefusal));
    if (std::exchange(m_inProgress, true))
        return;

    // Cleared before the merchant hears, who may well pay again from inside the completion.
    auto finish = [this, completion = std::move(completion)](const PaymentOutcome& outcome) {
        becomeIdle();
        completion(outcome);
    };
    if (call.lateRefusal) {
        // The merchant hears of a refusal before the call returns, whatever the keyring does; the start event
        // goes out before it when the identifier is known, and otherwise later, in its turn among the calls.
        m_waitingCalls.push_back({.call = call, .finish = {}, .view = {}, .hadView = false});
        startWaitingCalls();
        return finish(refusal(*call.lateRefusal));
    }
    m_waitingCalls.push_back(
        {.call = call, .finish = std::move(finish), .view = view, .hadView = view != nullptr});
    startWaitingCalls();
}

void KWPayService::startWaitingCalls()
{
    // The installation's identifier goes with the first event and the first request. It is known by now
    // unless the keyring has not answered since setup: then the calls begin once it has, or has failed, while
    // the host's window goes on.
    const auto identifiers = m_locator.resolve<LocalSessionIdentifierService>();
    if (identifiers->isUserIdKnown())
        return startInOrder();
    if (std::exchange(m_isAwaitingIdentifier, true))
        return;
    startTask(
        [this, lifetime = std::weak_ptr(m_lifetime), identifiers]() -> Task<> {
            bool isKnown = true;
            try {
                co_await identifiers->loadUserId();
            } catch (...) {
                isKnown = false;
            }
            if (lifetime.expired())
                co_return;
            m_isAwaitingIdentifier = false;
            if (isKnown) {
                // A setup meanwhile has made the services anew, with an identifier that may still be read.
                co_return startWaitingCalls();
            }
            // The services were replaced meanwhile, which a payment under way prevents; but the merchant
            // hears once, whatever happens.
            for (auto& waiting : std::exchange(m_waitingCalls, {})) {
                if (waiting.finish)
                    waiting.finish(refusal(SDKError(ErrorCode::system).publicDescription));
            }
        },
        Scope::unbounded());
}

void KWPayService::startInOrder()
{
    // A completion called from here may pay again, and so start the calls behind this one first.
    while (!m_waitingCalls.empty()) {
        auto waiting = std::move(m_waitingCalls.front());
        m_waitingCalls.pop_front();
        if (!waiting.finish) {
            try {
                announce(waiting.call);
            } catch (...) {
                // The refusal has been answered, and is all that the merchant is owed.
            }
        } else if (waiting.hadView && !waiting.view) {
            // A view that went meanwhile ends the payment, as its going ends any payment.
            waiting.finish(
                {.state = KivoState::cancelled, .description = L10n::Error::close(), .localSessionId = {}});
        } else {
            begin(waiting.view, waiting.call, std::move(waiting.finish));
        }
    }
}

std::shared_ptr<AnalyticsManager> KWPayService::announce(const PayCall& call)
{
    AssemblyManager::registerSessionAssemblies(m_locator);
    m_locator.resolve<AnalyticsService>()->config();
    auto analytics = m_locator.resolve<AnalyticsManager>();
    analytics->sendEvent(call.startEvent, AnlyticsViewName::None, call.startParameters);
    return analytics;
}

void KWPayService::begin(QWidget* view, const PayCall& call, SDKManager::Completion finish)
{
    // Until the SDK manager holds the completion, this call owes the answer, also for a failure.
    std::shared_ptr<AnalyticsManager> analytics;
    std::shared_ptr<SDKManager> sdkManager;
    try {
        analytics = announce(call);
        sdkManager = m_locator.resolve<SDKManager>();
    } catch (...) {
        return finish(refusal(currentError().publicDescription));
    }

    openPayment(sdkManager, view, call, std::move(finish));
    if (call.endEvent)
        analytics->sendEvent(*call.endEvent, AnlyticsViewName::None);
}

void KWPayService::openPayment(const std::shared_ptr<SDKManager>& sdkManager, QWidget* view,
                               const PayCall& call, SDKManager::Completion completion)
{
    sdkManager->open(call.order, std::move(completion));

    // From here on the manager owes the merchant the answer, so no failure may pass it by.
    try {
        if (call.order.strategy == PayStrategy::partPay)
            m_locator.resolve<PartPayService>()->setBnplplanSelected(true);

        const auto root = std::make_shared<RootVC>(sdkManager, m_locator.resolve<SDKRouteMap>());
        sdkManager->setSurface(root);
        if (!root->show(view))
            sdkManager->closeWithError(SDKError(ErrorCode::system));
    } catch (...) {
        sdkManager->closeWithError(currentError());
    }
}

void KWPayService::becomeIdle()
{
    m_inProgress = false;
    if (const auto options = std::exchange(m_postponedSetup, std::nullopt))
        setup(*options);
}

void KWPayService::sendStatusReport(const PaymentOutcome& outcome)
{
    const auto& sessionId = m_locator.resolve<AuthManager>()->sessionId;
    const bool isPartPay = m_locator.resolve<SDKManager>()->payStrategy() == PayStrategy::partPay;
    if (outcome.state == KivoState::cancelled && isPartPay && sessionId)
        m_locator.resolve<NetworkService>()->sendFarewell(RejectTarget::stausReport(*sessionId));
}

void KWPayService::closeAtOnce()
{
    // A call that still waits for the installation's identifier has opened nothing, and ends as a close
    // ends a payment; a refused one owes nothing more. The read's answer would come through the application
    // that ends, so the next application reads anew.
    if (std::exchange(m_isAwaitingIdentifier, false))
        m_locator.resolve<LocalSessionIdentifierService>()->abandonReading();
    for (auto& waiting : std::exchange(m_waitingCalls, {})) {
        if (waiting.finish) {
            waiting.finish(
                {.state = KivoState::cancelled, .description = L10n::Error::close(), .localSessionId = {}});
        } else {
            // Events carry the identifier, and nothing is left to learn it.
            qCWarning(diagnostics).noquote()
                << u"The start event %1 of a refused pay call is not sent: the application ended before the "
                   u"installation's identifier was known."_s.arg(waiting.call.startEvent);
        }
    }
    if (m_inProgress)
        m_locator.resolve<SDKManager>()->closeAtOnce();
}

void KWPayService::handleBankAppURL(const QUrl& url)
{
    if (m_inProgress)
        m_locator.resolve<AuthService>()->handleBankAppURL(url);
}

void KWPayService::logout()
{
    AssemblyManager::registerStorageServices(m_locator);
    m_locator.resolve<CookieStorage>()->removeCookies();
    WebView::forgetCookies();
}

} // namespace kivo
