#pragma once

#include "Platform/Support/RawValue.h"

#include <QStringList>
#include <QUrl>

#include <map>
#include <optional>

namespace kivo {

/// Which of the bank's stands the production environment talks to. `Local` answers from the bundle's samples.
enum class NetworkState { Mocker, Prom, Ift, Psi, Local };

constexpr auto rawValues(NetworkState)
{
    return std::to_array<RawValue<NetworkState>>({
        {NetworkState::Mocker, u"Моккер"},
        {NetworkState::Prom, u"ПРОМ"},
        {NetworkState::Ift, u"ИФТ"},
        {NetworkState::Psi, u"ПСИ"},
        {NetworkState::Local, u"СТАБЫ"},
    });
}

enum class HostType {
    testGateway2,
    ipFallback,
    mockServer,
    testGateway1,
    preproductionGateway,
    productionGateway,
    testIdService,
    preproductionIdService,
    productionIdService,
};

/// The keys of "hosts" in Settings.json.
constexpr auto rawValues(HostType)
{
    return std::to_array<RawValue<HostType>>({
        {HostType::testGateway2, u"testGateway2"},
        {HostType::ipFallback, u"ipFallback"},
        {HostType::mockServer, u"mockServer"},
        {HostType::testGateway1, u"testGateway1"},
        {HostType::preproductionGateway, u"preproductionGateway"},
        {HostType::productionGateway, u"productionGateway"},
        {HostType::testIdService, u"testIdService"},
        {HostType::preproductionIdService, u"preproductionIdService"},
        {HostType::productionIdService, u"productionIdService"},
    });
}

/// What differs from one deployment to the next: Settings.json of the resource bundle.
struct Settings {
    NetworkState networkState = NetworkState::Prom;
    std::map<HostType, QUrl> hosts;
    QString productionReturnDomain;
    QString testReturnDomain;
    QString clickstreamUrl;
    QString clickstreamApiKey;
    QString iftInstalmentApiKey;
    QString instalmentApiKey;
    QString fingerprintSigningKey;
    QString testAuthCode;
    QString webClientId;
    QString sharedKeychainGroup;
    /// Certificate authorities in PEM form that are trusted besides the system's.
    QStringList trustAnchors;

    /// Why the file cannot be used, for the host's developer. All else is empty then: no host is guessed.
    std::optional<QString> problem;

    /// An https address; no value when the settings have a `problem`.
    std::optional<QUrl> url(HostType host) const;

    /// Read from the bundle at the first call.
    static const Settings& current();

    /// Lets a test or the demo point the SDK at its own bank. Call it before `Kivo::setup`.
    static void install(Settings settings);

    static Settings parse(const QByteArray& json);
};

} // namespace kivo
