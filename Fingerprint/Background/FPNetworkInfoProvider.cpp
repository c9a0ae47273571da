#include "Fingerprint/Background/FPNetworkInfoProvider.h"

#include "Fingerprint/FPValue.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

using Kind = NetworkInterface::Kind;

constexpr auto unknown = "unknown"_L1;
constexpr std::array vpnNameParts{"tap"_L1, "tun"_L1, "ipsec"_L1, "ppp"_L1};

struct RadioNames {
    QLatin1StringView generation = unknown;
    QLatin1StringView family = unknown;
};

RadioNames radioNames(RadioTechnology technology)
{
    using enum RadioTechnology;
    switch (technology) {
    case gprs:
    case edge:
    case cdma1x:
        return {"2G"_L1, "GSM"_L1};
    case wcdma:
    case hsdpa:
    case hsupa:
    case evdoRev0:
    case evdoRevA:
    case evdoRevB:
    case ehrpd:
        return {"3G"_L1, "WCDMA"_L1};
    case lte:
        return {"4G"_L1, "LTE"_L1};
    case nrNonStandalone:
    case nr:
        return {.generation = "5G"_L1};
    default:
        return {};
    }
}

bool isVpn(const NetworkInterface& interface)
{
    if (!interface.isUp || (interface.ipv4Addresses.isEmpty() && interface.ipv6Addresses.isEmpty()))
        return false;
    return interface.kind == Kind::tunnel
           || std::ranges::any_of(vpnNameParts, [&](auto part) { return interface.name.contains(part); });
}

} // namespace

FPNetworkInfoProvider::FPNetworkInfoProvider(const NetworkInterfaces& network,
                                             RadioTechnology radioTechnology)
    : m_interfaces(network.all().value_or(std::vector<NetworkInterface>()))
    , m_nameServers(network.nameServers())
    , m_radioTechnology(radioTechnology)
{
    const auto name = network.defaultRouteInterface().value_or(QString());
    if (const auto found = std::ranges::find(m_interfaces, name, &NetworkInterface::name);
        found != m_interfaces.end())
        m_connection = *found;
}

QString FPNetworkInfoProvider::getConnectedNetworkType() const
{
    if (!m_connection)
        return FPNotAvailable;
    if (m_connection->kind == Kind::wifi)
        return u"Wifi"_s;
    return m_connection->kind == Kind::cellular ? radioNames(m_radioTechnology).generation : unknown;
}

QString FPNetworkInfoProvider::getConnectedCellNetworkType() const
{
    if (!m_connection)
        return FPNotAvailable;
    return m_connection->kind == Kind::cellular ? radioNames(m_radioTechnology).family : unknown;
}

QString FPNetworkInfoProvider::getDNSAddressesString() const
{
    if (!m_nameServers)
        return FPNotAvailable;
    QString text;
    for (const auto& server : *m_nameServers)
        text += server + u' ';
    return text;
}

QString FPNetworkInfoProvider::getIPAddressV4() const
{
    return m_connection && !m_connection->ipv4Addresses.isEmpty() ? m_connection->ipv4Addresses.last()
                                                                  : u"0.0.0.0 "_s;
}

QString FPNetworkInfoProvider::getIPAddressV6() const
{
    return m_connection && !m_connection->ipv6Addresses.isEmpty() ? m_connection->ipv6Addresses.last()
                                                                  : u":: "_s;
}

bool FPNetworkInfoProvider::isVpnOn() const
{
    return std::ranges::any_of(m_interfaces, isVpn);
}

} // namespace kivo
