#pragma once

#include <KivoSdk/Export.h>
#include <KivoSdk/KEnvironment.h>
#include <KivoSdk/KPaymentRequests.h>
#include <KivoSdk/KVError.h>
#include <KivoSdk/KWHelperConfig.h>
#include <KivoSdk/KivoAnalyticsProvider.h>
#include <KivoSdk/KivoMethod.h>
#include <KivoSdk/KivoState.h>

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

/// The version of the library that is running: "1.2.3", and 1.2.
extern "C" KIVOSDK_EXPORT const char KivoSdkVersionString[];
extern "C" KIVOSDK_EXPORT const double KivoSdkVersionNumber;

namespace kivo {

/// Your choices for all payments. Name those that differ: `{.environment = KEnvironment::sandbox}`.
struct KivoOptions {
    /// Offers payment in instalments.
    bool bnplPlan = true;
    /// Shows and offers loyalty points.
    bool tavroBonuses = true;
    /// Shows the SDK's own success screen. Turn it off when you have one.
    bool resultViewNeeded = true;
    /// Offers other ways to pay to a customer who is short of money.
    bool helpers = true;
    /// Has no effect: the test environments always log, and production never does.
    bool needLogs = false;
    KWHelperConfig helperConfig{};
    KEnvironment environment = KEnvironment::production;
};

/// The SDK's entry point. Call everything on the GUI thread of a running `QApplication`, made on the thread
/// that runs `main`. Nothing here throws.
///
/// **A pay call is answered exactly once**, through its completion and on the GUI thread: before the call
/// returns when the request is refused, also right after `setup` and whatever the keyring does, otherwise
/// after the sheet has gone. You may start the next payment from inside it, unless the application is
/// ending: see below.
///
/// **On the GUI thread two calls get no answer at all**: one made before `setup`, and one made while a
/// payment is open. The open payment is not disturbed. (Some calls check their request first, and may still
/// refuse it then.)
///
/// **On any other thread**, while the application is alive, `getAuthURL`, `logout` and
/// `registerAnalyticsProvider` are handed over to the GUI thread, which runs them at its next turn in the
/// order of the calls, and before whatever it calls itself after them; the log says so. `isReadyForKivo`
/// answers truly. Any other call there does nothing, logs why as a warning, and answers at once on that
/// thread, before it returns: a completion with `KivoState::error` and the reason (`setup`'s with a
/// `KVError`), and `setBankScheme` with that error. Without an application every call on a thread other than
/// the one that runs `main` does nothing and logs why, and so does a handed-over call whose application ends
/// first.
///
/// The sheet covers the window of `view`. Closing or destroying either ends the payment like any other close.
/// Without a `view` the sheet gets a window of its own over your application's. The end of the application,
/// with or without a turn of its event loop, ends the payment too, and the completion runs before the
/// application is gone. A pay call from the end of the event loop (`aboutToQuit`) until events are processed
/// again, and one while the application is being destroyed, answers `error` at once, before it returns: no
/// turn would come in which that payment could be shown or closed.
class KIVOSDK_EXPORT Kivo final {
public:
    using SetupCompletion = std::function<void(const std::optional<KVError>& error)>;

    /// `localSessionId` is what the bank's support asks for; it is empty for a refused request.
    using PayCompletion = std::function<void(KivoState state, const QString& localSessionId,
                                             const QString& bankInvoiceId, const QString& description)>;
    using PaymentCompletion = std::function<void(KivoState state, const QString& info,
                                                 const std::optional<QString>& localSessionId)>;

    Kivo() = delete;

    /// Call this when your application starts, before any payment or logout, and again to change the
    /// options; an open payment keeps its own. It makes no request. `completion` is called later, with an
    /// error only when the resource bundle or its Settings.json cannot be used, in which case every pay call
    /// is refused too.
    static void setup(const KivoOptions& options = {}, SetupCompletion completion = {});

    /// True after the first `setup`.
    static bool isReadyForKivo();

    /// Pays by any method. Checks your Info.plist first.
    static void pay(QWidget* view, const KivoMethod& method, const KPaymentRequest& request,
                    PayCompletion completion);
    static void pay(QWidget* view, KivoMethodObjc method, const KPaymentRequestObjc& request,
                    PayCompletion completion);

    /// As `KivoMethod::default_`.
    static void pay(QWidget* view, const KBankInvoicePaymentRequest& request, PaymentCompletion completion);
    /// The same as `payWithoutRefresh` without a view.
    static void pay(const KBankInvoicePaymentRequest& request, PaymentCompletion completion);

    /// As `KivoMethod::withBankInvoiceId`. Checks your Info.plist first.
    static void payWithBankInvoiceId(QWidget* view, const KBankInvoicePaymentRequest& request,
                                     PaymentCompletion completion);
    static void payWithBankInvoiceId(const KBankInvoicePaymentRequest& request, PaymentCompletion completion);

    /// Signs the customer in by phone number and pays from a payment account. Checks your Info.plist first.
    static void payWithPaymentAccounts(QWidget* view, const KBankInvoicePaymentRequest& request,
                                       PaymentCompletion completion);
    static void payWithPaymentAccounts(const KBankInvoicePaymentRequest& request,
                                       PaymentCompletion completion);

    /// As `KivoMethod::withoutRefresh`.
    static void payWithoutRefresh(QWidget* view, const KBankInvoicePaymentRequest& request,
                                  PaymentCompletion completion);
    static void payWithoutRefresh(const KBankInvoicePaymentRequest& request, PaymentCompletion completion);

    /// As `KivoMethod::withPartPay`.
    static void payWithPartPay(QWidget* view, const KBankInvoicePaymentRequest& request,
                               PaymentCompletion completion);
    static void payWithPartPay(const KBankInvoicePaymentRequest& request, PaymentCompletion completion);

    /// As `KivoMethod::withBonuses`.
    static void payWithBonuses(const KBankInvoicePaymentRequest& request, PaymentCompletion completion);

    /// As `KivoMethod::withBinding`.
    static void payWithBinding(QWidget* view, const KBindingPaymentRequest& request,
                               PaymentCompletion completion);

    /// Hand over every URL of your return scheme that opens your application: it is the answer of the bank's
    /// app. A URL that no sign-in is waiting for is ignored.
    static void getAuthURL(const QUrl& url);

    /// Names the bank's app to try first, by the beginning of its link. Returns an error when the
    /// configuration, which the first payment loads, lists no such app.
    static std::optional<KVError> setBankScheme(const QUrl& url);

    /// Forgets the customer's saved sign-in. Call it when your own user signs out.
    ///
    /// It holds from the moment that it returns, for this launch and every later one, once `setup` has been
    /// called and while the application is alive, also against other processes of your application that sign
    /// in or log out at the same moment: by then a mark on the disk says that the saved sign-in is gone, and
    /// the keyring's items follow; a sign-in that a payment under way brings back later is not kept. It may
    /// wait for other processes' writes of that mark, half a second at the most for each one ahead of it.
    /// When another process's sign-in writes a fresh mark over one that could not be read, and that mark
    /// lands after this logout's, it stands in the logout's place: the logout still holds, and sign-ins saved
    /// since are superseded too, so those customers sign in again.
    ///
    /// When the mark cannot be written (a full disk, say), the call removes the items from the keyring
    /// itself, waiting for the keyring 1.5 seconds at the most, and logs an error. Then a later launch may
    /// still find a sign-in that a payment under way in another process of your application brings back
    /// after the keyring's removal, or one that this process was already saving if it ends before the
    /// keyring has removed that too; and a sign-in made after such a logout is kept for this launch alone,
    /// so a later launch signs the customer in anew. When
    /// the keyring cannot remove the items either, the logout holds for this launch, and a later one may
    /// still find the sign-in until the keyring answers. Before `setup` it does nothing but log a warning, so
    /// call `setup` when your application starts. On another thread the mark is written before the call
    /// returns, the wait for the keyring is made there, and the rest is done on the GUI thread without
    /// waiting for the keyring.
    static void logout();

    /// Call this before `setup`: a provider that comes later may hear nothing until the next one.
    static void registerAnalyticsProvider(std::shared_ptr<KivoAnalyticsProvider> provider);
};

} // namespace kivo
