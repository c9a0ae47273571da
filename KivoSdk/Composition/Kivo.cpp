#include "KivoSdk/Public/Kivo.h"

#include "KivoSdk/Analytics/MerchantProviders.h"
#include "KivoSdk/Composition/KWPayService.h"
#include "KivoSdk/Resources/Settings.h"
#include "KivoSdk/Services/BankAppManager/BankAppManager.h"
#include "Platform/Async/NextTurn.h"
#include "Platform/Support/Diagnostics.h"

const char KivoSdkVersionString[] = KIVO_VERSION_STRING;
const double KivoSdkVersionNumber = KIVO_VERSION_NUMBER;

namespace kivo {

namespace {

/// No exception crosses the border between the SDK and the merchant's code, in either direction.
void guarded(const auto& call) noexcept
{
    try {
        call();
    } catch (...) {
        qCCritical(diagnostics) << "An exception reached the border of the SDK and was dropped.";
    }
}

/// Does nothing before the first setup.
void withPayService(const auto& operation)
{
    if (auto* service = KWPayService::instance())
        guarded([&] { operation(*service); });
}

void startPayment(QWidget* view, const auto& makeCall, const auto& report)
{
    withPayService([&](KWPayService& service) {
        service.pay(view, makeCall(),
                    [report](const PaymentOutcome& outcome) { guarded([&] { report(outcome); }); });
    });
}

auto reporting(Kivo::PayCompletion completion, const KOrderRequest& request)
{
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
    guarded([&] {
        KWPayService::create().setup(options);

        std::optional<KVError> error;
        if (const auto& problem = Settings::current().problem) {
            qCCritical(diagnostics).noquote() << *problem;
            error = {*problem};
        }
        if (completion)
            onNextTurn([completion, error] { guarded([&] { completion(error); }); });
    });
}

bool Kivo::isReadyForKivo()
{
    return KWPayService::instance() != nullptr;
}

void Kivo::pay(QWidget* view, const KivoMethod& method, const KPaymentRequest& request,
               PayCompletion completion)
{
    startPayment(
        view, [&] { return PayCall::withMethod(method, request); },
        reporting(std::move(completion), request));
}

void Kivo::pay(QWidget* view, KivoMethodObjc method, const KPaymentRequestObjc& request,
               PayCompletion completion)
{
    startPayment(
        view, [&] { return PayCall::withMethod(method, request); },
        reporting(std::move(completion), request));
}

void Kivo::pay(QWidget* view, const KBankInvoicePaymentRequest& request, PaymentCompletion completion)
{
    payBankInvoice(view, PayStrategy::pay, request, std::move(completion));
}

void Kivo::pay(const KBankInvoicePaymentRequest& request, PaymentCompletion completion)
{
    payWithoutRefresh(request, std::move(completion));
}

void Kivo::payWithBankInvoiceId(QWidget* view, const KBankInvoicePaymentRequest& request,
                                PaymentCompletion completion)
{
    payBankInvoice(view, PayStrategy::auto_, request, std::move(completion));
}

void Kivo::payWithBankInvoiceId(const KBankInvoicePaymentRequest& request, PaymentCompletion completion)
{
    payWithBankInvoiceId(nullptr, request, std::move(completion));
}

void Kivo::payWithPaymentAccounts(QWidget* view, const KBankInvoicePaymentRequest& request,
                                  PaymentCompletion completion)
{
    payBankInvoice(view, {PayStrategy::phoneNumber, KPaymentTool::paymentAccount}, request,
                   std::move(completion));
}

void Kivo::payWithPaymentAccounts(const KBankInvoicePaymentRequest& request, PaymentCompletion completion)
{
    payWithPaymentAccounts(nullptr, request, std::move(completion));
}

void Kivo::payWithoutRefresh(QWidget* view, const KBankInvoicePaymentRequest& request,
                             PaymentCompletion completion)
{
    payBankInvoice(view, PayStrategy::withoutRefresh, request, std::move(completion));
}

void Kivo::payWithoutRefresh(const KBankInvoicePaymentRequest& request, PaymentCompletion completion)
{
    payWithoutRefresh(nullptr, request, std::move(completion));
}

void Kivo::payWithPartPay(QWidget* view, const KBankInvoicePaymentRequest& request,
                          PaymentCompletion completion)
{
    payBankInvoice(view, PayStrategy::partPay, request, std::move(completion));
}

void Kivo::payWithPartPay(const KBankInvoicePaymentRequest& request, PaymentCompletion completion)
{
    payWithPartPay(nullptr, request, std::move(completion));
}

void Kivo::payWithBonuses(const KBankInvoicePaymentRequest& request, PaymentCompletion completion)
{
    payBankInvoice(nullptr, PayStrategy::withBonuses, request, std::move(completion));
}

void Kivo::payWithBinding(QWidget* view, const KBindingPaymentRequest& request, PaymentCompletion completion)
{
    startPayment(
        view, [&] { return PayCall::withBinding(request); }, reporting(std::move(completion)));
}

void Kivo::getAuthURL(const QUrl& url)
{
    withPayService([&](KWPayService& service) { service.handleBankAppURL(url); });
}

std::optional<KVError> Kivo::setBankScheme(const QUrl& url)
{
    std::optional<KVError> failure;
    withPayService([&](KWPayService& service) {
        try {
            service.locator().resolve<BankAppManager>()->setBankScheme(url);
        } catch (const SDKError& error) {
            failure = {error.publicDescription};
        }
    });
    return failure;
}

void Kivo::logout()
{
    withPayService([](KWPayService& service) { service.logout(); });
}

void Kivo::registerAnalyticsProvider(std::shared_ptr<KivoAnalyticsProvider> provider)
{
    guarded([&] { registerMerchantProvider(std::move(provider)); });
}

} // namespace kivo
