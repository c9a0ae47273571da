#include "Sandbox/Demo/World.h"

#include "KivoSdk/Network/CookieStorage.h"
#include "KivoSdk/Resources/Settings.h"

namespace kivo::sandbox {

World::World(const QString& returnUrl)
    : shop(bank.merchant(), customer, returnUrl)
{
    Settings::install(Settings::parse(QByteArray::fromStdString(bank.settingsJson())));
}

void saveSignIn(const RefreshCookies& cookies)
{
    DefaultCookieStorage storage(std::make_shared<DefaultKeychainStorage>());
    const auto save = [&](CookieType type, const std::string& value) {
        storage.save(QNetworkCookie(cookieName(type).toByteArray(), QByteArray::fromStdString(value)), type);
    };
    save(CookieType::idKey, cookies.idKey);
    save(CookieType::refreshData, cookies.refreshData);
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
