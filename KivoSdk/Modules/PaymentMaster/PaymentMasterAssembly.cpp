/*
 * Builds the whole payment screen for a given mode. The mode picks two ordered lists of modules,
 * each entry is turned into a view controller by its own assembly, and the two groups go to the
 * master screen with its presenter. One router is shared by the screen's modules that navigate,
 * and it learns its screen only at the end.
 */
#include "KivoSdk/Modules/PaymentMaster/PaymentMasterAssembly.h"

#include "KivoSdk/Modules/CardModule/CardModuleAssembly.h"
#include "KivoSdk/Modules/ConnectInfoModule/ConnectInfoModuleAssembly.h"
#include "KivoSdk/Modules/HelperFeatureModule/HelperFeatureModuleAssembly.h"
#include "KivoSdk/Modules/HintsModule/HintsModuleAssembly.h"
#include "KivoSdk/Modules/MerchInfoModule/MetchInfoModuleAssembly.h"
#include "KivoSdk/Modules/PartPayModule/PartPayModuleAssembly.h"
#include "KivoSdk/Modules/PaymentFeatureModule/PaymentFeatureModuleAssembly.h"
#include "KivoSdk/Modules/PaymentMaster/PaymentMasterVC.h"
#include "KivoSdk/Modules/PaymentModule/PaymentModuleAssembly.h"
#include "KivoSdk/Modules/PurchaseModule/PurchaseModuleAssembly.h"
#include "KivoSdk/Modules/Routes/PaymentRouter.h"

#include <vector>

namespace kivo {

namespace {

enum class PaymentModule {
    merchInfoModule,
    partPayModule,
    purchaseModule,
    hintModule,
    connectInfoModule,
    helperFeatureModule,
    paymentFeatureModule,
    paymentModule,
    cardModule,
};

// The two groups stay apart because the master screen takes them as separate arguments.
struct ModuleList {
    std::vector<PaymentModule> heading;
    std::vector<PaymentModule> controls;
};

// Modules are listed in the order in which they are passed to the screen. Paying and connecting
// differ in one entry only: purchaseModule against connectInfoModule.
ModuleList modulesOf(PaymentVCMode mode)
{
    using enum PaymentModule;
    switch (mode) {
    case PaymentVCMode::pay:
        return {{merchInfoModule, purchaseModule},
                {hintModule, paymentFeatureModule, cardModule, paymentModule}};
    case PaymentVCMode::helper:
        return {{merchInfoModule, purchaseModule}, {hintModule, helperFeatureModule}};
    case PaymentVCMode::connect:
        return {{merchInfoModule, connectInfoModule},
                {hintModule, paymentFeatureModule, cardModule, paymentModule}};
    case PaymentVCMode::partPay:
        // Hints and feature switches are left out here, so the instalment block is followed only
        // by the card and the payment module.
        return {{partPayModule}, {cardModule, paymentModule}};
    }
    // Reached only by a value outside the enumerators, and gives a screen without modules.
    return {};
}

// The router goes only to modules whose assembly asks for it, and the mode only to the hint and
// payment modules. The switch has no default, so a compiler can warn when a new enumerator is not
// handled.
std::unique_ptr<ModuleVC> makeModule(PaymentModule module, LocatorService& locator,
                                     const std::shared_ptr<PaymentRouter>& router, PaymentVCMode mode)
{
    switch (module) {
    case PaymentModule::merchInfoModule:
        return MetchInfoModuleAssembly::createModule(locator, router);
    case PaymentModule::partPayModule:
        return PartPayModuleAssembly::createModule(locator);
    case PaymentModule::purchaseModule:
        return PurchaseModuleAssembly::createModule(locator);
    case PaymentModule::hintModule:
        return HintsModuleAssembly::createModule(locator, mode);
    case PaymentModule::connectInfoModule:
        return ConnectInfoModuleAssembly::createModule();
    case PaymentModule::helperFeatureModule:
        return HelperFeatureModuleAssembly::createModule(locator, router);
    case PaymentModule::paymentFeatureModule:
        return PaymentFeatureModuleAssembly::createModule(locator, router);
    case PaymentModule::paymentModule:
        return PaymentModuleAssembly::createModule(locator, router, mode);
    case PaymentModule::cardModule:
        return CardModuleAssembly::createModule(locator, router);
    }
    return nullptr;
}

} // namespace

std::unique_ptr<ContentVC> PaymentMasterAssembly::createModule(LocatorService& locator, PaymentVCMode mode)
{
    // Made before the modules, since several of them take a share of it when they are created.
    const auto router = assemble<PaymentRouter, PaymentRouteMap, SharedRouteMap, AuthRouteMap>(locator);
    const auto makeBlocks = [&](const std::vector<PaymentModule>& modules) {
        PaymentMasterVC::Blocks blocks;
        for (const auto module : modules)
            blocks.push_back(makeModule(module, locator, router, mode));
        return blocks;
    };

    const auto modules = modulesOf(mode);
    auto presenter =
        assemble<PaymentMasterPresenter, AnalyticsManager, SDKManager, HelperConfigManager, PartPayService>(
            locator, mode);
    // C++ does not fix the order in which these arguments are evaluated, so the controls may be
    // built before the heading. Modules must not rely on one group being created first.
    auto screen =
        std::make_unique<PaymentMasterVC>(std::move(presenter), locator.resolve<AnalyticsManager>(),
                                          makeBlocks(modules.heading), makeBlocks(modules.controls));
    // Waits until now because the screen needs its modules and the modules need the router. The
    // router gets a plain pointer, while ownership of the screen goes to the caller.
    router->setViewController(screen.get());
    return screen;
}

} // namespace kivo
