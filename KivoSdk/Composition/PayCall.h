#pragma once

#include "KivoSdk/Analytics/AnalyticsKey.h"
#include "KivoSdk/Core/SDKManager.h"
#include "KivoSdk/Public/KPaymentRequests.h"
#include "KivoSdk/Public/KivoMethod.h"

#include <optional>

namespace kivo {

/// One pay call of the merchant, checked and in the one form that the pay service takes.
struct PayCall {
    PaymentOrder order;

    /// Answered even while another payment is open.
    std::optional<QString> earlyRefusal;
    /// Answered after the busy check, before the pay call returns. The start event goes out before it when
    /// the installation's identifier is known, and otherwise once it is, in its turn among the calls.
    std::optional<QString> lateRefusal;

    QString startEvent;
    AnalyticsParameters startParameters;
    /// Sent once the sheet is presented.
    std::optional<QString> endEvent;

    static PayCall withMethod(const KivoMethod& method, const KPaymentRequest& request);
    static PayCall withMethod(KivoMethodObjc method, const KPaymentRequestObjc& request);
    static PayCall withBankInvoice(PayStrategy strategy, const KBankInvoicePaymentRequest& request);
    static PayCall withBinding(const KBindingPaymentRequest& request);
};

} // namespace kivo
