#include "KivoSdk/Analytics/MerchantProviders.h"

#include <algorithm>

namespace kivo {

namespace {

std::vector<MerchantProvider>& registered()
{
    // Never destroyed: by then the application that a provider's destructor may rely on has gone.
    static auto& providers = *new std::vector<MerchantProvider>;
    return providers;
}

} // namespace

void registerMerchantProvider(std::shared_ptr<KivoAnalyticsProvider> provider)
{
    if (!provider)
        return;

    callMerchantProvider([&] {
        auto toggleName = provider->toggleName();
        if (std::ranges::find(registered(), toggleName, &MerchantProvider::toggleName) == registered().end())
            registered().push_back({std::move(toggleName), std::move(provider)});
    });
}

std::vector<MerchantProvider> merchantProviders()
{
    return registered();
}

void forgetMerchantProviders()
{
    registered().clear();
}

} // namespace kivo
