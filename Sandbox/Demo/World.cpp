#include "Sandbox/Demo/World.h"

#include "KivoSdk/Network/CookieStorage.h"
#include "KivoSdk/Resources/Settings.h"

namespace kivo::sandbox {

World::World(const QString& returnUrl)
    : shop(bank, customer, returnUrl)
{
    Settings::install(Settings::parse(QByteArray::fromStdString(bank.settingsJson())));
}

void World::saveSignIn()
{
    DefaultCookieStorage storage(std::make_shared<DefaultKeychainStorage>());
    const auto save = [&](CookieType type, const std::string& value) {
        storage.save(QNetworkCookie(cookieName(type).toByteArray(), QByteArray::fromStdString(value)), type);
    };
    const auto issued = bank.issueRefreshCookies();
    save(CookieType::idKey, issued.idKey);
    save(CookieType::refreshData, issued.refreshData);
}

void World::signIn()
{
    shop.pay(order);
    if (shop.options.environment != KEnvironment::sandboxFakeBankApp)
        bankApp.approve();
}

} // namespace kivo::sandbox
