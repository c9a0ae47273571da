/*
 * Passes the merchant's static calls on to the one KWPayService of the process and keeps
 * exceptions from crossing between the two sides. A payment call is first checked for its thread
 * and for an ending application; then its request becomes a PayCall, its completion is wrapped to
 * take a PaymentOutcome, and both go to KWPayService::pay. A bank address, a logout or an
 * analytics provider is handed over to the GUI thread instead of being refused. Setup has to come
 * first, since it creates the service, and without one a payment call goes no further than
 * withPayService.
 */
#include "KivoSdk/Public/Kivo.h"

#include "KivoSdk/Analytics/MerchantProviders.h"
#include "KivoSdk/Composition/GuiThreadCheck.h"
#include "KivoSdk/Composition/KWPayService.h"
#include "KivoSdk/Network/TlsWarmUp.h"
#include "KivoSdk/Resources/Settings.h"
#include "KivoSdk/Services/BankAppManager/BankAppManager.h"
#include "Platform/Async/NextTurn.h"
#include "Platform/Support/Diagnostics.h"

// A const at namespace scope is private to its source file in C++ unless an earlier declaration
// says extern, so other files reach these two only through such a declaration in the included
// header.
const char KivoSdkVersionString[] = KIVO_VERSION_STRING;
const double KivoSdkVersionNumber = KIVO_VERSION_NUMBER;

namespace kivo {

namespace {

/// No exception crosses the border between the SDK and the merchant's code, in either direction.
void guarded(const auto& call) noexcept
{
    try {
        // Since the function is noexcept, an exception that got past the catch-all would end the
        // host's process. The call arrives as a const reference, so a mutable lambda does not
        // compile here.
        call();
    } catch (...) {
        qCCritical(diagnostics) << "An exception reached the border of the SDK and was dropped.";
    }
}

// Off the GUI thread nothing is started, and no payment while the application ends, so a refusal is answered
// at once, on the calling thread, where the merchant's completion cannot race with the payment of the GUI
// thread.

bool refusedOffGuiThread(QStringView entry, const Kivo::SetupCompletion& completion)
{
    const auto refusal = refusalOffGuiThread(entry);
    // An empty completion is legal and merely goes unanswered. The result depends on the refusal
    // alone, so the caller stops even if nobody was told or the completion threw.
    if (refusal && completion)
        guarded([&] { completion(KVError{*refusal}); });
    return refusal.has_value();
}

bool refusedOffGuiThread(QStringView entry, const Kivo::PaymentCompletion& completion)
{
    const auto refusal = refusalOfPayment(entry);
    if (refusal && completion)
        guarded([&] { completion(KivoState::error, *refusal, std::nullopt); });
    return refusal.has_value();
}

bool refusedOffGuiThread(QStringView entry, const Kivo::PayCompletion& completion,
                         const KOrderRequest& request)
{
    const auto refusal = refusalOfPayment(entry);
    // This completion takes the session identifier second and the message last, while
    // PaymentCompletion takes the message second. The session is empty because none was opened;
    // the invoice identifier still lets the merchant match the answer to the order.
    if (refusal && completion)
        guarded([&] { completion(KivoState::error, QString(), request.bankInvoiceId(), *refusal); });
    return refusal.has_value();
}

/// Does nothing before the first setup.
void withPayService(const auto& operation)
{
    if (auto* service = KWPayService::instance())
        guarded([&] { operation(*service); });
}

// `makeCall` runs before this returns, so it may hold references to the caller's arguments.
// `report` is copied into the completion, which can run long afterwards, and has a guard of its
// own because the outer one has ended by then.
void startPayment(QWidget* view, const auto& makeCall, const auto& report)
{
    withPayService([&](KWPayService& service) {
        service.pay(view, makeCall(),
                    [report](const PaymentOutcome& outcome) { guarded([&] { report(outcome); }); });
    });
}

auto reporting(Kivo::PayCompletion completion, const KOrderRequest& request)
{
    // The invoice identifier is copied now, since the merchant's request may be gone when the
    // outcome arrives. A missing session identifier reaches the merchant as an empty string.
    return [completion = std::move(completion),
            invoiceId = request.bankInvoiceId()](const PaymentOutcome& outcome) {
        if (completion)
            completion(outcome.state, outcome.localSessionId.value_or(QString()), invoiceId,
                       outcome.description);
    };
}

auto reporting(Kivo::PaymentCompletion completion)
{
    return [completion = std::move(completion)](const PaymentOutcome& outcome) {
        if (completion)
            completion(outcome.state, outcome.description, outcome.localSessionId);
    };
}

void payBankInvoice(QWidget* view, PayStrategy strategy, const KBankInvoicePaymentRequest& request,
                    Kivo::PaymentCompletion completion)
{
    startPayment(
        view, [&] { return PayCall::withBankInvoice(strategy, request); }, reporting(std::move(completion)));
}

} // namespace

void Kivo::setup(const KivoOptions& options, SetupCompletion completion)
{
    if (refusedOffGuiThread(u"Kivo::setup", completion))
        return;
    guarded([&] {
        // The first payment's first request would otherwise load the TLS library on the GUI thread.
        warmUpTls();
        // A repeated setup reuses the service. If a payment is open, the service keeps the options
        // until it ends, yet the completion below is still called on the next turn.
        KWPayService::create().setup(options);

        std::optional<KVError> error;
        // A problem in the settings does not undo the setup: isReadyForKivo is true afterwards,
        // and KWPayService::pay refuses payments with this same message.
        if (const auto& problem = Settings::current().problem) {
            qCCritical(diagnostics).noquote() << *problem;
            error = {*problem};
        }
        // The merchant hears after setup has returned, not from inside it, so the completion and
        // the error are captured by value.
        if (completion)
            onNextTurn([completion, error] { guarded([&] { completion(error); }); });
    });
}

bool Kivo::isReadyForKivo()
{
    // Whether there is a pay service can be told on any thread, and is true on all once it is on one.
    return KWPayService::instance() != nullptr;
}

void Kivo::pay(QWidget* view, const KivoMethod& method, const KPaymentRequest& request,
               PayCompletion completion)
{
    if (refusedOffGuiThread(u"Kivo::pay", completion, request))
        return;
    startPayment(
        view, [&] { return PayCall::withMethod(method, request); },
        reporting(std::move(completion), request));
}

void Kivo::pay(QWidget* view, KivoMethodObjc method, const KPaymentRequestObjc& request,
               PayCompletion completion)
{
    if (refusedOffGuiThread(u"Kivo::pay", completion, request))
        return;
    startPayment(
        view, [&] { return PayCall::withMethod(method, request); },
        reporting(std::move(completion), request));
}

void Kivo::pay(QWidget* view, const KBankInvoicePaymentRequest& request, PaymentCompletion completion)
{
    if (refusedOffGuiThread(u"Kivo::pay", completion))
        return;
    payBankInvoice(view, PayStrategy::pay, request, std::move(completion));
}

void Kivo::pay(const KBankInvoicePaymentRequest& request, PaymentCompletion completion)
{
    if (refusedOffGuiThread(u"Kivo::pay", completion))
        return;
    // Without a view the strategy changes too: this ends in PayStrategy::withoutRefresh, whereas
    // the overload with a view uses PayStrategy::pay.
    payWithoutRefresh(request, std::move(completion));
}

void Kivo::payWithBankInvoiceId(QWidget* view, const KBankInvoicePaymentRequest& request,
                                PaymentCompletion completion)
{
    if (refusedOffGuiThread(u"Kivo::payWithBankInvoiceId", completion))
        return;
    payBankInvoice(view, PayStrategy::auto_, request, std::move(completion));
}

void Kivo::payWithBankInvoiceId(const KBankInvoicePaymentRequest& request, PaymentCompletion completion)
{
    // The overload called below checks again, but checking here passes on the name of the entry
    // that the merchant used. A refusal returns at once, so the completion is answered once.
    if (refusedOffGuiThread(u"Kivo::payWithBankInvoiceId", completion))
        return;
    // The service notes that there was no view from the start, and so does not mistake the null
    // for a view that was destroyed while the call waited, which would cancel the payment.
    payWithBankInvoiceId(nullptr, request, std::move(completion));
}

void Kivo::payWithPaymentAccounts(QWidget* view, const KBankInvoicePaymentRequest& request,
                                  PaymentCompletion completion)
{
    if (refusedOffGuiThread(u"Kivo::payWithPaymentAccounts", completion))
        return;
    // The strategy carries a payment tool here, which the other bank invoice entries leave out.
    payBankInvoice(view, {PayStrategy::phoneNumber, KPaymentTool::paymentAccount}, request,
                   std::move(completion));
}

void Kivo::payWithPaymentAccounts(const KBankInvoicePaymentRequest& request, PaymentCompletion completion)
{
    if (refusedOffGuiThread(u"Kivo::payWithPaymentAccounts", completion))
        return;
    payWithPaymentAccounts(nullptr, request, std::move(completion));
}

void Kivo::payWithoutRefresh(QWidget* view, const KBankInvoicePaymentRequest& request,
                             PaymentCompletion completion)
{
    if (refusedOffGuiThread(u"Kivo::payWithoutRefresh", completion))
        return;
    payBankInvoice(view, PayStrategy::withoutRefresh, request, std::move(completion));
}

void Kivo::payWithoutRefresh(const KBankInvoicePaymentRequest& request, PaymentCompletion completion)
{
    if (refusedOffGuiThread(u"Kivo::payWithoutRefresh", completion))
        return;
    payWithoutRefresh(nullptr, request, std::move(completion));
}

void Kivo::payWithPartPay(QWidget* view, const KBankInvoicePaymentRequest& request,
                          PaymentCompletion completion)
{
    if (refusedOffGuiThread(u"Kivo::payWithPartPay", completion))
        return;
    // For this strategy the service selects the part payment plan before it shows the sheet, and
    // reports a cancelled payment to the server if a session exists.
    payBankInvoice(view, PayStrategy::partPay, request, std::move(completion));
}

void Kivo::payWithPartPay(const KBankInvoicePaymentRequest& request, PaymentCompletion completion)
{
    if (refusedOffGuiThread(u"Kivo::payWithPartPay", completion))
        return;
    payWithPartPay(nullptr, request, std::move(completion));
}

void Kivo::payWithBonuses(const KBankInvoicePaymentRequest& request, PaymentCompletion completion)
{
    if (refusedOffGuiThread(u"Kivo::payWithBonuses", completion))
        return;
    payBankInvoice(nullptr, PayStrategy::withBonuses, request, std::move(completion));
}

void Kivo::payWithBinding(QWidget* view, const KBindingPaymentRequest& request, PaymentCompletion completion)
{
    if (refusedOffGuiThread(u"Kivo::payWithBinding", completion))
        return;
    startPayment(
        view, [&] { return PayCall::withBinding(request); }, reporting(std::move(completion)));
}

void Kivo::getAuthURL(const QUrl& url)
{
    guarded([&] {
        // The address is captured by value because the work may run after this call has returned.
        // The service ignores it unless a payment is in progress.
        runOnGuiThread(u"Kivo::getAuthURL", [url] {
            withPayService([&](KWPayService& service) { service.handleBankAppURL(url); });
        });
    });
}

std::optional<KVError> Kivo::setBankScheme(const QUrl& url)
{
    if (const auto refusal = refusalOffGuiThread(u"Kivo::setBankScheme"))
        return KVError{*refusal};
    std::optional<KVError> failure;
    withPayService([&](KWPayService& service) {
        try {
            // An SDKError is caught here, inside the guard of withPayService, which would
            // otherwise drop it before it could become the return value. No value also comes back
            // when there is no service yet.
            service.locator().resolve<BankAppManager>()->setBankScheme(url);
        } catch (const SDKError& error) {
            failure = {error.publicDescription};
        }
    });
    return failure;
}

void Kivo::logout()
{
    // A handed-over logout holds from the moment that the call returns: a payment that the GUI thread opens
    // before it has run finds no saved sign-in, and neither does a launch that follows an end of the process.
    guarded([] {
        runOnGuiThread(
            u"Kivo::logout",
            [] {
                // Before setup the SDK cannot tell where the host keeps the sign-in, so a merchant that logs
                // out first would leave it for the next launch without a word.
                if (!KWPayService::instance()) {
                    qCWarning(diagnostics) << "Kivo::logout was called before Kivo::setup, and did nothing: "
                                              "call setup first, when the application starts.";
                }
                // No return is needed after the warning, because withPayService does nothing
                // without a service.
                withPayService([](KWPayService& service) { service.logout(); });
            },
            [] { guarded(&KWPayService::supersedeSignIn); });
    });
}

void Kivo::registerAnalyticsProvider(std::shared_ptr<KivoAnalyticsProvider> provider)
{
    guarded([&] {
        // Mutable, so that the provider can be moved out of the capture; in a const lambda the
        // move would quietly become a copy. Registering does not involve the service, so it may
        // come before setup.
        runOnGuiThread(u"Kivo::registerAnalyticsProvider", [provider = std::move(provider)]() mutable {
            guarded([&] { registerMerchantProvider(std::move(provider)); });
        });
    });
}

} // namespace kivo
