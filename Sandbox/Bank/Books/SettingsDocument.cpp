/*
 * Builds the settings text that points the SDK at this bank's own servers and gives it the agreed
 * keys.
 */
#include "Sandbox/Bank/Books/SettingsDocument.h"

#include "Sandbox/Bank/Server/Json.h"

namespace kivo::sandbox {

std::string settingsDocument(const Books& books, const std::string& authorityPem)
{
    // Each lookup uses at, which throws if the host has no URL yet, so the gateway, id service,
    // test gateway, address lookup and control URLs must be in the books before this call.
    const auto& gateway = books.urls.at(Host::gateway);
    const auto& idService = books.urls.at(Host::idService);
    // Several gateway names share one server, and only testGateway2 leads to the separate test
    // gateway. Json::array keeps trustAnchors a list although it holds a single certificate.
    const Json settings = {
        {"networkState", "ПРОМ"},
        {"hosts",
         {{"productionGateway", gateway},
          {"preproductionGateway", gateway},
          {"testGateway1", gateway},
          {"mockServer", gateway},
          {"testGateway2", books.urls.at(Host::testGateway)},
          {"ipFallback", books.urls.at(Host::addressLookup)},
          {"productionIdService", idService},
          {"preproductionIdService", idService},
          {"testIdService", idService}}},
        {"threeDSReturnDomains", {{"production", agreed::returnDomain}, {"test", agreed::testReturnDomain}}},
        {"clickstream",
         {{"url", "https://clickstream.invalid/metrics"}, {"apiKey", "sandbox-clickstream-key"}}},
        {"instalmentApiKeys", {{"ift", agreed::iftInstalmentKey}, {"other", agreed::instalmentKey}}},
        {"fingerprintSigningKey", agreed::fingerprintSigningKey},
        {"testAuthCode", agreed::testAuthCode},
        {"webClientId", agreed::webClientId},
        {"sharedKeychainGroup", agreed::sharedKeychainGroup},
        {"trustAnchors", Json::array({authorityPem})},
        {"sandboxControl", books.urls.at(Host::control)},
    };
    return settings.dump(2) + '\n';
}

} // namespace kivo::sandbox
