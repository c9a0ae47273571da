/*
 * Joins the bank, the customer and the shop, and gives the SDK the settings that this bank
 * supplies. The sign-in helpers either store the bank's refresh cookies before a payment or go
 * through the sign-in itself.
 */
#include "Sandbox/Demo/World.h"

#include "KivoSdk/Network/CookieStorage.h"
#include "KivoSdk/Resources/Settings.h"

namespace kivo::sandbox {

// `shop` is built from `bank` and `customer`, so both must stay declared before it.
World::World(const QString& returnUrl)
    : shop(bank.merchant(), customer, returnUrl)
{
    Settings::install(Settings::parse(QByteArray::fromStdString(bank.settingsJson())));
}

void saveSignIn(const RefreshCookies& cookies)
{
    const auto cookie = [](CookieType type, const std::string& value) {
        return QNetworkCookie(cookieName(type).toByteArray(), QByteArray::fromStdString(value));
    };
    DefaultCookieStorage(std::make_shared<DefaultKeychainStorage>())
        .save({{.cookie = cookie(CookieType::idKey, cookies.idKey), .type = CookieType::idKey},
               {.cookie = cookie(CookieType::refreshData, cookies.refreshData),
                .type = CookieType::refreshData}});
}

void World::saveSignIn()
{
    sandbox::saveSignIn(bank.issueRefreshCookies());
}

void World::signIn()
{
    shop.pay(order);
    if (shop.options.environment != KEnvironment::sandboxFakeBankApp)
        bankApp.approve();
}

} // namespace kivo::sandbox
