/*
 * Wires the cards list together from presenter, router and view. The cards and the answer are
 * moved into the presenter, and the card that the customer settles on, by a tap or by going back,
 * comes out through that answer.
 */
#include "KivoSdk/Modules/Cards/CardsAssembly.h"

#include "KivoSdk/Modules/Cards/CardsVC.h"

namespace kivo {

std::unique_ptr<ContentVC> CardsAssembly::createModule(LocatorService& locator,
                                                       std::vector<PaymentTool> cards, qint64 selectedId,
                                                       Answer<PaymentTool> answer)
{
    auto presenter =
        assemble<CardsPresenter, AlertService, SDKManager, AnalyticsManager, UserService, PaymentTerms,
                 FeatureToggleService>(locator, std::move(cards), selectedId, std::move(answer),
                                       CardsRouter(locator.resolve<AuthRouteMap>()));
    return std::make_unique<CardsVC>(std::move(presenter), locator.resolve<AnalyticsManager>());
}

} // namespace kivo
