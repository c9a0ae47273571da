#include "Sandbox/Bank/Routes/Pictures.h"
#include "Sandbox/Bank/Routes/Routes.h"
#include "Sandbox/Bank/Server/Crypto.h"

namespace kivo::sandbox {
namespace {

Json texts(const Books& books)
{
    return {
        {"authTitle", "Выберите приложение банка для входа"},
        {"payLoading", "Следите за статусом оплаты в приложении банка"},
        {"connectTitle", "Подключение карты для будущих покупок"},
        {"logoutTitle", "После выхода для оплаты понадобится снова войти через банк"},
        {"logoutFinalTitle", "Вы вышли из профиля"},
        {"noPaymentsAccountsSubtitle", "Откройте платёжный счёт в приложении банка"},
        {"tavroTitle", "Бонусы Тавро"},
        {"payBindingErrorDescription", "Попробуйте оплатить заказ другой картой"},
        {"divaricationSubtitle", "Мы узнали вас по NorvID"},
        {"npmLinkText", "Продолжая, вы принимаете <url=" + books.urls.at(Host::documents)
                            + "/agreement>условия сервиса</url>"},
    };
}

Answer remoteConfig(Call& call)
{
    // The configuration is public, but a key that comes along must be the right one.
    if (!call.message.header("Authorization").empty())
        call.requireMerchantKey();

    const auto& books = call.books;
    const auto& configuration = books.setup.configuration;
    Json body = {
        {"localization", texts(books)},
        {"bankApps", Json::array()},
        {"featuresToggle", Json::array()},
        {"schemas",
         {{"dynatraceUrl", "https://monitoring.invalid"},
          {"dynatraceId", "sandbox"},
          {"getIpUrl", books.urls.at(Host::addressLookup)}}},
        {"versionInfo",
         {{"active", configuration.activeVersion}, {"deprecated", configuration.deprecatedVersions}}},
        {"images", {{"logoIcon", base64(*picture("bank"))}}},
        {"certHashes", Json::array()},
    };
    setIfPresent(body["schemas"], "redirectUriNMT", configuration.phoneReturnUrl);
    for (const auto& app : configuration.bankApps) {
        body["bankApps"].push_back({{"appId", app.id},
                                    {"name", app.name},
                                    {"type", app.type},
                                    {"authLink", app.scheme + "://auth/"},
                                    {"utilLink", app.scheme + "://open/"},
                                    {"iconURL", books.pictureUrl(app.picture)}});
    }
    for (const auto& [name, value] : configuration.toggles)
        body["featuresToggle"].push_back({{"name", name}, {"value", value}});
    return jsonAnswer(body);
}

Answer lookUpAddress(Call& call)
{
    call.requireNoCredentials();
    return jsonAnswer(customerAddress);
}

} // namespace

Routes configurationRoutes()
{
    return {
        {Endpoint::remoteConfig, "GET", "/sdk-gateway/v1/remoteConfigIOSv3", remoteConfig},
        {Endpoint::addressLookup, "GET", "/", lookUpAddress, Host::addressLookup},
    };
}

} // namespace kivo::sandbox
