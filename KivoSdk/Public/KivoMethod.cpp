#include "KivoSdk/Public/KivoMethod.h"

namespace kivo {

KivoMethod::KivoMethod(KivoMethodObjc kind, QString bindingId, KPaymentTool tool)
    : m_kind(kind)
    , m_bindingId(std::move(bindingId))
    , m_paymentTool(tool)
{
}

KivoMethod KivoMethod::default_()
{
    return KivoMethod(KivoMethodObjc::default_);
}

KivoMethod KivoMethod::withBankInvoiceId()
{
    return KivoMethod(KivoMethodObjc::withBankInvoiceId);
}

KivoMethod KivoMethod::withBonuses()
{
    return KivoMethod(KivoMethodObjc::withBonuses);
}

KivoMethod KivoMethod::withoutRefresh()
{
    return KivoMethod(KivoMethodObjc::withoutRefresh);
}

KivoMethod KivoMethod::withPartPay()
{
    return KivoMethod(KivoMethodObjc::withPartPay);
}

KivoMethod KivoMethod::withBinding(QString bindingId)
{
    return KivoMethod(KivoMethodObjc::withBinding, std::move(bindingId));
}

KivoMethod KivoMethod::withPhoneNumber(KPaymentTool paymentTool)
{
    return KivoMethod(KivoMethodObjc::withPhoneNumber, {}, paymentTool);
}

KivoMethod KivoMethod::bindingPayment(QString bindingId)
{
    return KivoMethod(KivoMethodObjc::bindingPayment, std::move(bindingId));
}

} // namespace kivo
