#pragma once

#include "KivoSdk/Composition/PayCall.h"
#include "KivoSdk/Core/LocatorService.h"
#include "KivoSdk/Public/Kivo.h"

#include <QMetaObject>
#include <QPointer>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace kivo {

class AnalyticsManager;

/// Stands behind the facade for the life of the process: owns the services, and admits one payment at a time.
class KWPayService final {
public:
    /// Null before the first `Kivo::setup`. Its value may be read on any thread, what it points to only on
    /// the GUI thread.
    static KWPayService* instance();
    static KWPayService& create();
    /// Forgets the services, the merchant's analytics providers and what was read of the stored
    /// configuration, as a process that has never called the SDK has none. For a test program whose tests
    /// each play a host of their own. False, forgetting nothing, while a payment is open.
    static bool forget();

    LocatorService& locator() { return m_locator; }

    /// The one answer to whether a payment is open: from the accepted pay call until just before the
    /// merchant hears. The SDK manager's payment starts later, after the start event, and a refusal after
    /// that never opens one, so it cannot answer for the whole call.
    bool isInProgress() const { return m_inProgress; }

    /// Builds the services anew. While a payment is open that waits for its end, since it is using them.
    void setup(const KivoOptions& options);

    /// Calls `completion` exactly once, unless another payment is open and the call is not refused early; a
    /// refusal before it returns, whatever the keyring does.
    void pay(QWidget* view, const PayCall& call, SDKManager::Completion completion);

    /// Closes the open payment as a close of its sheet at this moment would, and answers the merchant before
    /// it returns: for an application that ends, which takes no further turn in which to slide the sheet
    /// away.
    void closeAtOnce();

    void handleBankAppURL(const QUrl& url);
    void logout();
    /// Supersedes the saved sign-in as `logout` does first, on any thread, so that no later read finds it:
    /// through the disk, and through the keyring when the disk refuses. Nothing before the first setup.
    static void supersedeSignIn();

private:
    KWPayService() = default;
    ~KWPayService();
    Q_DISABLE_COPY_MOVE(KWPayService)

    /// A pay call whose start event waits for the installation's identifier, which events carry: an accepted
    /// one, or one refused after the busy check, which the merchant has heard of already.
    struct WaitingCall {
        PayCall call;
        /// Empty for a refused call, which the merchant has heard of already, and which owes its event alone.
        SDKManager::Completion finish;
        QPointer<QWidget> view;
        bool hadView = false;
    };

    void applyOptions(const KivoOptions& options);
    /// Starts the waiting calls in their order once the identifier is known: at once when it is.
    void startWaitingCalls();
    void startInOrder();
    /// The registrations and the start event of an accepted pay call. Throws what they throw.
    std::shared_ptr<AnalyticsManager> announce(const PayCall& call);
    /// The accepted pay call, from its start event on.
    void begin(QWidget* view, const PayCall& call, SDKManager::Completion finish);
    void connectSdkManager();
    void openPayment(const std::shared_ptr<SDKManager>& sdkManager, QWidget* view, const PayCall& call,
                     SDKManager::Completion completion);
    void becomeIdle();
    void sendStatusReport(const PaymentOutcome& outcome);

    DefaultLocatorService m_locator;
    bool m_inProgress = false;
    std::deque<WaitingCall> m_waitingCalls;
    bool m_isAwaitingIdentifier = false;
    /// Gone with this object, for a wait that outlives it.
    std::shared_ptr<bool> m_lifetime = std::make_shared<bool>();
    std::optional<KivoOptions> m_postponedSetup;
    /// A flow that outlives this object may still hold an SDK manager that it listens to.
    std::vector<QMetaObject::Connection> m_sdkManagerConnections;
};

} // namespace kivo
