/*
 * Checks how the remote configuration is loaded, stored and used. The tests fetch the document
 * that the bank serves, alter a copy, queue it as the next answer and load it through the service.
 * They then look at the feature toggles, the version information, the stored defaults and the
 * chosen lookup address. The stored defaults lie outside the fixture's members, so they are
 * cleared before each test that uses the fixture. The last test needs no bank and checks how hosts
 * are chosen from the network state and the environment.
 */
#include "KivoSdk/Core/UserDefault.h"
#include "KivoSdk/Network/HostManager.h"
#include "KivoSdk/Network/RemoteConfigService.h"
#include "KivoSdk/Network/Targets/ConfigTarget.h"
#include "Tests/Network/NetworkFixture.h"

using namespace Qt::StringLiterals;
using namespace testing;

namespace kivo::test {

namespace {

using sandbox::Endpoint;
using sandbox::Fault;

class RemoteConfig : public NetworkFixture {
protected:
    RemoteConfig()
    {
        // Values left by an earlier test would otherwise turn a first run into a later one, and a
        // failed load behaves differently in the two.
        for (const auto& key : rawValues(DefaultsKey()))
            UserDefaults().remove(key.text.toString());
    }

    Task<> load() { return locator.resolve<RemoteConfigService>()->loadConfig(); }

    // Gives one entry per key in a fixed order, empty where nothing is stored, so two snapshots
    // can be compared as a whole.
    static std::vector<std::optional<QByteArray>> stored()
    {
        std::vector<std::optional<QByteArray>> values;
        for (const auto& key : rawValues(DefaultsKey()))
            values.push_back(UserDefaults().data(key.text.toString()));
        return values;
    }

    // Asks the network service directly, so the document is fetched without being stored.
    json::Value servedDocument() { return await(network->request<json::Value>(ConfigTarget::getConfig())); }

    void loadInstead(const json::Value& document)
    {
        bank.inject(Endpoint::remoteConfig, Fault::answer(200, document.dump()));
        await(load());
    }
};

TEST_F(RemoteConfig, SecondAttemptLoadsItAndALaterDocumentReplacesIt)
{
    const auto toggles = locator.resolve<FeatureToggleService>();
    const auto versions = locator.resolve<VersionControlManager>();
    // One attempt is lost, so the load can succeed only through a repeat.
    bank.inject(Endpoint::remoteConfig, Fault::drop());
    await(load());

    EXPECT_TRUE(toggles->isEnabled(u"bnpl"));
    EXPECT_TRUE(versions->versionInfo());
    EXPECT_THAT(bankAppsDefault.value(), SizeIs(3));
    EXPECT_TRUE(localizationDefault.value() && schemasDefault.value() && imagesDefault.value());

    // An old value is planted so that its absence at the end proves removal, not that it was never
    // set.
    certKeysDefault.setValue(QStringList{u"old"_s});
    auto document = servedDocument();
    // A part that is missing from a later document clears what was stored for it, and an empty
    // list of toggles replaces the full one.
    document.erase("versionInfo");
    document.erase("certHashes");
    document["featuresToggle"] = json::Value::array();
    loadInstead(document);

    EXPECT_THAT(toggles->features(), IsEmpty());
    EXPECT_THAT(featureToggleDefault.value(), IsEmpty());
    EXPECT_FALSE(versions->versionInfo());
    EXPECT_FALSE(certKeysDefault.value());
}

TEST_F(RemoteConfig, BrokenAnswersFailAFirstRunAndChangeNothingLater)
{
    auto document = servedDocument();
    // The changed title would show up in the stored values if a broken document were applied in
    // part.
    document["localization"]["authTitle"] = "changed";
    const auto whole = document.dump();
    auto notUtf8 = whole;
    // Overwrites the "ch" of "changed". The byte C3 opens a two-byte sequence and 28 cannot
    // continue it, so the text is no longer UTF-8 while the JSON around it stays complete.
    notUtf8.replace(notUtf8.find("changed"), 2, "\xC3\x28");
    // The text in "whole" is already written out, so this wrong type affects only the third
    // answer.
    document["images"]["logoIcon"] = 1;

    // The first answer lacks just its closing brace, and the fourth is balanced but 500,000 levels
    // deep. The last two faults come twice because a single lost answer would be hidden by the
    // second attempt.
    const Fault faults[] = {
        Fault::answer(200, whole.substr(0, whole.size() - 1)),
        Fault::answer(200, notUtf8),
        Fault::answer(200, document.dump()),
        Fault::answer(200, std::string(500'000, '[') + std::string(500'000, ']')),
        Fault::answer(200, ""),
        Fault::cutShort().times(2),
        Fault::endless().times(2),
    };
    // With nothing stored there is nothing to fall back on, so the load throws and must not leave
    // a partial result.
    for (const auto& fault : faults) {
        bank.inject(Endpoint::remoteConfig, fault);
        EXPECT_THROW(await(load()), SDKError);
        EXPECT_THAT(stored(), Each(Eq(std::nullopt)));
    }

    await(load());
    const auto before = stored();
    // The same answers follow a good load: now the error is swallowed and the stored values stay
    // as they were.
    for (const auto& fault : faults) {
        bank.inject(Endpoint::remoteConfig, fault);
        EXPECT_NO_THROW(await(load()));
        EXPECT_EQ(stored(), before);
    }
    EXPECT_TRUE(locator.resolve<FeatureToggleService>()->isEnabled(u"bnpl"));
}

TEST_F(RemoteConfig, ServedLookupAddressIsUsedOnlyWhenItIsHttps)
{
    const auto fallback = bankSettings().url(HostType::ipFallback);
    const std::pair<const char*, std::optional<QUrl>> cases[] = {
        {"https://lookup.invalid/ip?format=json", QUrl(u"https://lookup.invalid/ip?format=json"_s)},
        {"http://lookup.invalid", fallback},
        {"file:///etc/passwd", fallback},
        {"", fallback},
    };
    auto document = servedDocument();
    for (const auto& [served, used] : cases) {
        // The same document is changed on each pass. The second case would still show the first
        // address if a refused one left the earlier one in use.
        document["schemas"]["getIpUrl"] = served;
        loadInstead(document);
        EXPECT_EQ(locator.resolve<HostManager>()->url(HostKind::ip), used) << served;
    }
}

TEST(HostManager, FollowsTheNetworkStateAndTheEnvironment)
{
    using enum HostType;
    const auto buildSettings = std::make_shared<BuildSettings>();
    // Each host type gets an address made from its own name, so a mix-up between two hosts is
    // visible.
    for (const auto& [host, name] : rawValues(HostType()))
        buildSettings->settings.hosts[host] = QUrl(u"https://%1.invalid"_s.arg(name));
    const auto environment = std::make_shared<DefaultEnvironmentManager>();
    // Built once, ahead of the loops. The state and the environment change afterwards through the
    // shared objects, so the addresses must be worked out on each call.
    const DefaultHostManager hosts(environment, buildSettings);
    const auto url = [&](HostType host) { return buildSettings->settings.url(host); };
    // A lookup address stored by an earlier test would take the place of ipFallback, and no
    // fixture clears it here.
    schemasDefault.setValue({});

    const std::tuple<NetworkState, HostType, HostType, HostType> cases[] = {
        {NetworkState::Mocker, mockServer, mockServer, mockServer},
        {NetworkState::Prom, productionGateway, productionIdService, ipFallback},
        {NetworkState::Ift, testGateway1, testIdService, ipFallback},
        {NetworkState::Psi, preproductionGateway, preproductionIdService, ipFallback},
        {NetworkState::Local, mockServer, mockServer, ipFallback},
    };
    for (const auto& [state, gateway, idService, lookup] : cases) {
        buildSettings->networkState = state;
        for (const auto chosen :
             {KEnvironment::production, KEnvironment::sandboxFakeBankApp, KEnvironment::sandbox}) {
            environment->setEnvironment(chosen);
            // The state decides the gateway in the production environment only; both sandbox
            // environments use testGateway2. For Prom with the sandbox environment that gives
            // testGateway2, while the id service remains productionIdService.
            EXPECT_EQ(hosts.url(HostKind::gateway),
                      url(chosen == KEnvironment::production ? gateway : testGateway2));
            EXPECT_EQ(hosts.url(HostKind::idService), url(idService));
            EXPECT_EQ(hosts.url(HostKind::ip), url(lookup));
        }
    }
}

} // namespace

} // namespace kivo::test
