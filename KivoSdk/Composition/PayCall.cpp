#include "KivoSdk/Composition/PayCall.h"

#include "KivoSdk/Composition/InfoPlistRequirements.h"
#include "KivoSdk/Resources/L10n.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

struct MethodRow {
    KivoMethodObjc method;
    PayStrategy::Kind strategy;
    QStringView startEvent;
};

constexpr MethodRow methods[] = {
    {KivoMethodObjc::default_, PayStrategy::pay, u"MAPayDefault"},
    {KivoMethodObjc::withBankInvoiceId, PayStrategy::auto_, u"MAPayWithBankInvoiceId"},
    {KivoMethodObjc::withBonuses, PayStrategy::withBonuses, u"MAPayWithBonuses"},
    {KivoMethodObjc::withoutRefresh, PayStrategy::withoutRefresh, u"MAPayWithoutRefresh"},
    {KivoMethodObjc::withPartPay, PayStrategy::partPay, u"MAPayWithPartPay"},
    {KivoMethodObjc::withBinding, PayStrategy::payWithBinding, u"MAPayWithBinding"},
    {KivoMethodObjc::withPhoneNumber, PayStrategy::phoneNumber, u"MAPayWithPhoneNumber"},
    {KivoMethodObjc::bindingPayment, PayStrategy::bindingPayment, u"MAPayBindingPayment"},
};

struct BankInvoiceRow {
    PayStrategy::Kind strategy;
    bool checksHostApp;
    QStringView startEvent;
    QStringView endEvent;
};

constexpr BankInvoiceRow bankInvoiceEntries[] = {
    {PayStrategy::auto_, true, u"MAPayWithBankInvoiceId", u"MACPayWithBankInvoiceId"},
    {PayStrategy::phoneNumber, true, u"MAPayWithBankInvoiceId", u"MACPayWithBankInvoiceId"},
    {PayStrategy::pay, false, u"MAPay", u"MACPay"},
    {PayStrategy::withoutRefresh, false, u"MAPay", u"MACPay"},
    {PayStrategy::partPay, false, u"MAPayWithPartPay", u"MAPayWithPartPay"},
    {PayStrategy::withBonuses, false, u"MAPayWithBonuses", u"MAPayWithBonuses"},
};

std::optional<QString> firstOf(const std::optional<QString>& first, const std::optional<QString>& second)
{
    return first ? first : second;
}

std::optional<QString> checkInvoiceLength(const KOrderRequest& request)
{
    constexpr int invoiceIdLength = 32;
    if (request.bankInvoiceId().toUcs4().size() == invoiceIdLength)
        return std::nullopt;
    return L10n::MerchantAlert::paramCount(u"bankInvoiceId", invoiceIdLength);
}

PaymentOrder orderOf(const KOrderRequest& request, PayStrategy strategy, const QString& bindingId = {})
{
    PaymentOrder order{
        .strategy = strategy,
        .authInfo = {.merchantLogin = request.merchantLogin(),
                     .orderId = request.bankInvoiceId(),
                     .redirectUri = request.redirectUri()},
        .apiKey = request.apiKey(),
    };
    if (strategy.usesBoundCard())
        order.bindingInfo = {.orderId = request.bankInvoiceId(), .bindingId = bindingId};
    return order;
}

PayCall methodCall(const MethodRow& row, const QString& bindingId, KPaymentTool tool,
                   const KPaymentRequest& request)
{
    const bool takesTool = row.strategy == PayStrategy::phoneNumber;
    PayCall call{
        .order = orderOf(request, {row.strategy, takesTool ? tool : KPaymentTool::card}, bindingId),
        .earlyRefusal = firstOf(request.validate(), InfoPlistRequirements::check(request.redirectUri())),
        .lateRefusal = checkInvoiceLength(request),
        .startEvent = row.startEvent.toString(),
    };
    call.order.phone = request.phoneNumber();

    if (call.order.bindingInfo)
        call.startParameters[AnalyticsKey::BindingID] = bindingId;
    if (takesTool)
        call.startParameters[AnalyticsKey::PaymentTool] =
            tool == KPaymentTool::card ? u"card"_s : u"paymentAccount"_s;
    return call;
}

} // namespace

PayCall PayCall::withMethod(const KivoMethod& method, const KPaymentRequest& request)
{
    const auto* row = std::ranges::find(methods, method.kind(), &MethodRow::method);
    return methodCall(*row, method.bindingId(), method.paymentTool(), request);
}

PayCall PayCall::withMethod(KivoMethodObjc method, const KPaymentRequestObjc& request)
{
    const auto* row = std::ranges::find(methods, method, &MethodRow::method);
    if (row == std::end(methods))
        return {.earlyRefusal = u"Method %1 is unknown"_s.arg(static_cast<int>(method))};
    if (PayStrategy(row->strategy).usesBoundCard() && !request.bindingId())
        return {.earlyRefusal = u"BindingId is required"_s};

    return methodCall(*row, request.bindingId().value_or(QString()), request.paymentTool(),
                      KPaymentRequest(request.apiKey(), request.bankInvoiceId(), request.orderNumber(),
                                      request.merchantLogin(), request.redirectUri(), std::nullopt));
}

PayCall PayCall::withBankInvoice(PayStrategy strategy, const KBankInvoicePaymentRequest& request)
{
    const auto* row = std::ranges::find(bankInvoiceEntries, strategy.kind, &BankInvoiceRow::strategy);
    PayCall call{
        .order = orderOf(request, strategy),
        .earlyRefusal =
            row->checksHostApp ? InfoPlistRequirements::check(request.redirectUri()) : std::nullopt,
        .lateRefusal = firstOf(request.validate(), checkInvoiceLength(request)),
        .startEvent = row->startEvent.toString(),
        .endEvent = row->endEvent.toString(),
    };
    call.order.language = request.language();
    return call;
}

PayCall PayCall::withBinding(const KBindingPaymentRequest& request)
{
    return {
        .order = orderOf(request, PayStrategy::payWithBinding, request.bindingId()),
        .lateRefusal = firstOf(request.validate(), checkInvoiceLength(request)),
        .startEvent = u"MAPayWithBinding"_s,
        .endEvent = u"MACPayWithBinding"_s,
    };
}

} // namespace kivo
