#pragma once

#include <KivoSdk/Export.h>
#include <KivoSdk/KPaymentTool.h>

#include <QString>

#include <compare>

namespace kivo {

/// `KivoMethod` as a plain integer, for bindings to other languages. The bound card or the payment tool that
/// a method needs then travels in `KPaymentRequestObjc`.
enum class KivoMethodObjc {
    default_ = 0,
    withBankInvoiceId = 1,
    withBonuses = 2,
    withoutRefresh = 3,
    withPartPay = 4,
    withBinding = 5,
    withPhoneNumber = 6,
    bindingPayment = 7,
};

/// How a payment starts. Methods compare in the order in which they stand here, then by what they carry.
class KIVOSDK_EXPORT KivoMethod {
public:
    /// The ordinary payment: a saved sign-in if there is one, otherwise the bank's app.
    static KivoMethod default_();
    /// The ordinary payment, with the instalment plan that the bank keeps for the invoice.
    static KivoMethod withBankInvoiceId();
    /// Offers the customer's loyalty points in place of instalments.
    static KivoMethod withBonuses();
    /// Takes the same steps as `default_`, a saved sign-in included. `Kivo::logout` forgets that.
    static KivoMethod withoutRefresh();
    /// Opens with instalments selected.
    static KivoMethod withPartPay();
    /// Charges a card that you bound earlier, always after a one-time code.
    static KivoMethod withBinding(QString bindingId);
    /// Signs the customer in by phone number.
    static KivoMethod withPhoneNumber(KPaymentTool paymentTool);
    /// Charges a card that you bound earlier, with the confirmation that the bank asks for, if any.
    static KivoMethod bindingPayment(QString bindingId);

    KivoMethodObjc kind() const { return m_kind; }
    /// Empty for the methods that charge no bound card.
    const QString& bindingId() const { return m_bindingId; }
    /// `card` for every method but `withPhoneNumber`.
    KPaymentTool paymentTool() const { return m_paymentTool; }

    std::strong_ordering operator<=>(const KivoMethod&) const = default;

private:
    explicit KivoMethod(KivoMethodObjc kind, QString bindingId = {}, KPaymentTool tool = KPaymentTool::card);

    KivoMethodObjc m_kind;
    QString m_bindingId;
    KPaymentTool m_paymentTool;
};

} // namespace kivo
