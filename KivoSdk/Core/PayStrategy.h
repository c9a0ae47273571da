#pragma once

#include "KivoSdk/Public/KPaymentTool.h"
#include "Platform/Support/RawValue.h"

namespace kivo {

/// How the payment was started. It chooses the path of the sign-in and of the payment.
struct PayStrategy {
    enum Kind {
        phoneNumber,
        auto_,
        partPay,
        withoutRefresh,
        withBonuses,
        pay,
        payWithBinding,
        bindingPayment
    };

    /// Implicit, so that `strategy == PayStrategy::partPay` reads as it should. `phoneNumber` alone is the
    /// one for cards: ask `kind` to match either tool.
    PayStrategy(Kind strategyKind, KPaymentTool tool = KPaymentTool::card)
        : kind(strategyKind)
        , paymentTool(tool)
    {
    }

    bool usesBoundCard() const { return kind == payWithBinding || kind == bindingPayment; }
    bool usesPaymentAccounts() const
    {
        return kind == phoneNumber && paymentTool == KPaymentTool::paymentAccount;
    }

    bool operator==(const PayStrategy&) const = default;

    Kind kind;
    /// Only `phoneNumber` has a choice here.
    KPaymentTool paymentTool;
};

constexpr auto rawValues(PayStrategy::Kind)
{
    return std::to_array<RawValue<PayStrategy::Kind>>({
        {PayStrategy::phoneNumber, u"phoneNumber"},
        {PayStrategy::auto_, u"auto"},
        {PayStrategy::partPay, u"partPay"},
        {PayStrategy::withoutRefresh, u"withoutRefresh"},
        {PayStrategy::withBonuses, u"withBonuses"},
        {PayStrategy::pay, u"pay"},
        {PayStrategy::payWithBinding, u"payWithBinding"},
        {PayStrategy::bindingPayment, u"bindingPayment"},
    });
}

} // namespace kivo
