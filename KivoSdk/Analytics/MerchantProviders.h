#pragma once

#include "KivoSdk/Public/KivoAnalyticsProvider.h"
#include "Platform/Support/Diagnostics.h"

#include <QString>

#include <memory>
#include <vector>

namespace kivo {

struct MerchantProvider {
    QString toggleName;
    std::shared_ptr<KivoAnalyticsProvider> provider;
};

/// Keeps the provider until the providers are forgotten, unless one with its toggle name is there already.
void registerMerchantProvider(std::shared_ptr<KivoAnalyticsProvider> provider);

/// In the order of their registration.
std::vector<MerchantProvider> merchantProviders();

/// Lets go of every provider, as a process that has not registered one yet has none.
void forgetMerchantProviders();

/// Runs the merchant's code. Whatever goes wrong in its analytics must not disturb a payment.
void callMerchantProvider(const auto& call)
{
    try {
        call();
    } catch (...) {
        qCWarning(diagnostics) << "An analytics provider threw an exception, which was ignored.";
    }
}

} // namespace kivo
