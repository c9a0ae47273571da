/*
 * Gathers the remote configuration into one tree: texts, bank apps, service addresses, versions,
 * switches, logos and certificate hashes. ConfigModel is the root, and the smaller records stand
 * above it because it holds them by value. Each type declared here carries its own `fields` table,
 * so a new setting needs a member and a row in the record it belongs to.
 */
#pragma once

#include "KivoSdk/Models/BankApp.h"
#include "KivoSdk/Models/FeaturesToggle.h"
#include "KivoSdk/Models/Localization.h"
#include "Platform/Json/Json.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kivo {

/// Addresses and identifiers that the bank serves instead of building them in.
struct Schemas {
    QString dynatraceUrl;
    QString dynatraceId;
    // From here on the members are optional, so a caller needs a way to go on without the address
    // or key.
    std::optional<QString> getIpUrl;
    std::optional<QString> clickstreamUrl;
    std::optional<QString> clickstreamApiKey;
    std::optional<QString> redirectUriNMT;

    static constexpr auto fields = json::fields(json::field("dynatraceUrl", &Schemas::dynatraceUrl),
                                                json::field("dynatraceId", &Schemas::dynatraceId),
                                                json::field("getIpUrl", &Schemas::getIpUrl),
                                                json::field("clickstreamUrl", &Schemas::clickstreamUrl),
                                                json::field("clickstreamApiKey", &Schemas::clickstreamApiKey),
                                                json::field("redirectUriNMT", &Schemas::redirectUriNMT));
};

// Versions are kept as text, one active and a list of deprecated ones; nothing here compares or
// orders them.
struct VersionInfo {
    QStringList deprecated;
    QString active;

    static constexpr auto fields = json::fields(json::field("deprecated", &VersionInfo::deprecated),
                                                json::field("active", &VersionInfo::active));
};

/// Logos, each an image file in Base64.
struct Images {
    // Still the encoded text: it has to be decoded from Base64 before it can be loaded as an
    // image.
    QString logoIcon;
    std::optional<QString> logoBlack;

    static constexpr auto fields = json::fields(json::field("logoIcon", &Images::logoIcon),
                                                json::field("logoBlack", &Images::logoBlack));
};

/// The remote configuration document.
struct ConfigModel {
    Localization localization;
    std::vector<BankApp> bankApps;
    Schemas schemas;
    std::optional<VersionInfo> versionInfo;
    // Order matters when a name occurs twice, because toggleValue() returns the first match: with
    // "a" true and then "a" false it gives true.
    std::vector<FeaturesToggle> featuresToggle;
    Images images;
    // No value and an empty list are different states, and a reader has to handle both.
    std::optional<QStringList> certHashes;

    static constexpr auto fields = json::fields(
        json::field("localization", &ConfigModel::localization),
        json::field("bankApps", &ConfigModel::bankApps), json::field("schemas", &ConfigModel::schemas),
        json::field("versionInfo", &ConfigModel::versionInfo),
        json::field("featuresToggle", &ConfigModel::featuresToggle),
        json::field("images", &ConfigModel::images), json::field("certHashes", &ConfigModel::certHashes));
};

} // namespace kivo
