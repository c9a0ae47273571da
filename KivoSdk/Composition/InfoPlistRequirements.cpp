/*
 * Checks that the host's information dictionary has the entries the SDK needs, and answers with
 * the message for the first one missing, or null when all are there. The order of the checks thus
 * decides which message a host with several gaps sees first.
 */
#include "KivoSdk/Composition/InfoPlistRequirements.h"

#include "KivoSdk/Resources/L10n.h"
#include "KivoSdk/Resources/Settings.h"
#include "Platform/Bundle/Bundle.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

bool hasGatewayTransportException(const QVariantMap& info)
{
    const auto security = info.value(u"NSAppTransportSecurity"_s).toMap();
    const auto arbitraryLoads = security.value(u"NSAllowsArbitraryLoads"_s);
    // The type is checked first because toBool would also accept the text "true".
    if (arbitraryLoads.typeId() == QMetaType::Bool && arbitraryLoads.toBool())
        return true;

    const auto gateway = Settings::current().url(HostType::productionGateway);
    return gateway && security.value(u"NSExceptionDomains"_s).toMap().contains(gateway->host());
}

bool isURLSchemeRegistered(const QVariantMap& info, QString redirectUri)
{
    const QVariant scheme = redirectUri.remove(u"://kivo"_s);
    return std::ranges::any_of(info.value(u"CFBundleURLTypes"_s).toList(), [&](const QVariant& urlType) {
        const auto schemes = urlType.toMap().value(u"CFBundleURLSchemes"_s);
        return schemes.typeId() == QMetaType::QVariantList && schemes.toList().contains(scheme);
    });
}

} // namespace

std::optional<QString> InfoPlistRequirements::check(const QString& redirectUri)
{
    // Without a dictionary the map is empty, so the first check already fails.
    const auto info = Bundle::main().infoDictionary().value_or(QVariantMap());
    if (!hasGatewayTransportException(info))
        return L10n::Error::kwHostError();
    if (!info.contains(u"NSLocationWhenInUseUsageDescription"_s))
        return L10n::Error::geoError();
    if (!isURLSchemeRegistered(info, redirectUri))
        return L10n::Error::redirecturiError();
    return std::nullopt;
}

} // namespace kivo
