#include "Platform/Device/NetworkInterfaces.h"

#include "Platform/Device/SystemFile.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_link.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <net/route.h>

#include <algorithm>
#include <array>
#include <memory>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

/// Where one of the kernel's routing tables keeps what.
struct RouteTable {
    QStringView path;
    int interfaceColumn;
    int maskColumn;
    int flagsColumn;
    int metricColumn;
    int metricBase;
};

constexpr std::array routeTables{
    RouteTable{u"/proc/net/route", 0, 7, 3, 6, 10},
    RouteTable{u"/proc/net/ipv6_route", 9, 1, 8, 5, 16},
};

std::vector<QStringList> rowsOfWords(const QString& text)
{
    std::vector<QStringList> rows;
    for (const auto& line : text.split(u'\n'))
        rows.push_back(line.simplified().split(u' '));
    return rows;
}

std::optional<QString> preferredDefaultRoute(const RouteTable& table, const QString& text)
{
    std::optional<QString> preferred;
    uint lowestMetric = 0;
    for (const auto& row : rowsOfWords(text)) {
        const auto mask = row.value(table.maskColumn);
        const uint flags = row.value(table.flagsColumn).toUInt(nullptr, 16);
        if (mask.isEmpty() || mask.count(u'0') < mask.size() || !(flags & RTF_UP) || (flags & RTF_REJECT))
            continue;

        const uint metric = row.value(table.metricColumn).toUInt(nullptr, table.metricBase);
        if (!preferred || metric < lowestMetric) {
            preferred = row.value(table.interfaceColumn);
            lowestMetric = metric;
        }
    }
    return preferred;
}

QString addressText(int family, const void* address)
{
    std::array<char, INET6_ADDRSTRLEN> text{};
    inet_ntop(family, address, text.data(), text.size());
    return QString::fromLatin1(text.data());
}

void addEntry(NetworkInterface& interface, const ifaddrs& entry)
{
    // The entry that carries the counters has no address on an interface that has no hardware.
    const int family = entry.ifa_addr ? entry.ifa_addr->sa_family : AF_PACKET;
    if (family == AF_INET) {
        interface.ipv4Addresses << addressText(family,
                                               &reinterpret_cast<sockaddr_in*>(entry.ifa_addr)->sin_addr);
    } else if (family == AF_INET6) {
        interface.ipv6Addresses << addressText(family,
                                               &reinterpret_cast<sockaddr_in6*>(entry.ifa_addr)->sin6_addr);
    } else if (family == AF_PACKET && entry.ifa_data) {
        const auto* counters = static_cast<const rtnl_link_stats*>(entry.ifa_data);
        interface.bytesReceived = counters->rx_bytes;
        interface.bytesSent = counters->tx_bytes;
    }
}

} // namespace

NetworkInterfaces::NetworkInterfaces(QString root)
    : m_root(std::move(root))
{
}

std::optional<std::vector<NetworkInterface>> NetworkInterfaces::all() const
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return std::nullopt;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

    std::vector<NetworkInterface> interfaces;
    for (const auto* entry = first; entry; entry = entry->ifa_next) {
        const auto name = QString::fromUtf8(entry->ifa_name);
        auto interface = std::ranges::find(interfaces, name, &NetworkInterface::name);
        if (interface == interfaces.end()) {
            const bool isUp = entry->ifa_flags & IFF_RUNNING;
            interface = interfaces.insert(interface, {.name = name, .kind = kindOf(name), .isUp = isUp});
        }
        addEntry(*interface, *entry);
    }
    return interfaces;
}

std::optional<QString> NetworkInterfaces::defaultRouteInterface() const
{
    for (const auto& table : routeTables) {
        const auto text = readSystemFile(m_root + table.path.toString()).value_or(QString());
        if (const auto name = preferredDefaultRoute(table, text))
            return name;
    }
    return std::nullopt;
}

NetworkInterface::Kind NetworkInterfaces::kindOf(const QString& name) const
{
    const auto attribute = [&](const QString& file) {
        return readSystemFile(u"%1/sys/class/net/%2/%3"_s.arg(m_root, name, file)).value_or(QString());
    };

    const auto properties = attribute(u"uevent"_s).split(u'\n');
    if (properties.contains(u"DEVTYPE=wlan"))
        return NetworkInterface::Kind::wifi;
    if (properties.contains(u"DEVTYPE=wwan"))
        return NetworkInterface::Kind::cellular;
    if (attribute(u"type"_s).toInt() == ARPHRD_NONE)
        return NetworkInterface::Kind::tunnel;
    return NetworkInterface::Kind::other;
}

std::optional<QStringList> NetworkInterfaces::nameServers() const
{
    const auto configuration = readSystemFile(m_root + u"/etc/resolv.conf"_s);
    if (!configuration)
        return std::nullopt;

    QStringList servers;
    for (const auto& row : rowsOfWords(*configuration)) {
        in_addr address{};
        if (row.value(0) == u"nameserver"
            && inet_pton(AF_INET, row.value(1).toUtf8().constData(), &address) == 1)
            servers << row[1];
    }
    return servers;
}

} // namespace kivo
