#include "Fingerprint/Background/FPNetworkInfoProvider.h"
#include "Platform/Device/SystemFile.h"
#include "Tests/Fingerprint/Collector.h"

using namespace Qt::StringLiterals;

namespace kivo::test {
namespace {

using Kind = NetworkInterface::Kind;

struct NetworkFacts : Collector {
    void routeThrough(const QByteArray& name) const
    {
        writeSystemFile(
            u"/proc/net/route"_s,
            "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
            "en0\t00000000\t0100000A\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
            "en0\t0000000A\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
                + name + "\t00000000\t010200C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n");
    }

    FPNetworkInfoProvider facts(RadioTechnology radio = RadioTechnology::unknown) const
    {
        return {network, radio};
    }

    ListedInterfaces network{root.path()};
};

TEST_F(NetworkFacts, AddressesAreThoseOfThePreferredDefaultRoute)
{
    network.list = {
        {.name = u"en0"_s, .ipv4Addresses = {u"10.0.0.2"_s}, .ipv6Addresses = {u"fd00::a"_s}},
        {.name = u"lan"_s, .ipv4Addresses = {u"192.0.2.2"_s}, .ipv6Addresses = {u"fd00::2"_s, u"fe80::1"_s}},
        {.name = u"lo"_s, .ipv4Addresses = {u"127.0.0.1"_s}},
        {.name = u"six"_s, .ipv6Addresses = {u"fd00::6"_s}}};

    const QByteArray any(32, '0');
    const QByteArray route = any + " 00 " + any + " 00 " + any;
    const QByteArray unreachable = route + " 00000001 00000001 00000000 00200201       lo\n";
    writeSystemFile(u"/proc/net/ipv6_route"_s, unreachable);
    EXPECT_EQ(facts().getConnectedNetworkType(), u"-1"_s);

    writeSystemFile(u"/proc/net/ipv6_route"_s,
                    unreachable + route + " 00000400 00000001 00000000 00000003      six\n");
    EXPECT_EQ(facts().getIPAddressV4(), u"0.0.0.0 "_s);
    EXPECT_EQ(facts().getIPAddressV6(), u"fd00::6"_s);

    routeThrough("lan");
    EXPECT_EQ(facts().getIPAddressV4(), u"192.0.2.2"_s);
    EXPECT_EQ(facts().getIPAddressV6(), u"fe80::1"_s);
}

TEST_F(NetworkFacts, ConnectionTypeFollowsTheKindAndNotTheName)
{
    using enum RadioTechnology;
    const std::tuple<QString, const char*, RadioTechnology, QString> cases[] = {
        {u"eth7"_s, "DEVTYPE=wlan", lte, u"Wifi unknown"_s},
        {u"wlan0"_s, "", lte, u"unknown unknown"_s},
        {u"m0"_s, "DEVTYPE=wwan", edge, u"2G GSM"_s},
        {u"m0"_s, "DEVTYPE=wwan", ehrpd, u"3G WCDMA"_s},
        {u"m0"_s, "DEVTYPE=wwan", lte, u"4G LTE"_s},
        {u"m0"_s, "DEVTYPE=wwan", nr, u"5G unknown"_s},
        {u"m0"_s, "DEVTYPE=wwan", unknown, u"unknown unknown"_s},
    };
    for (const auto& [name, property, radio, expected] : cases) {
        writeSystemFile(u"/sys/class/net/%1/uevent"_s.arg(name), property + "\nIFINDEX=3\n"_ba);
        routeThrough(name.toUtf8());
        network.list = {{.name = name, .kind = network.kindOf(name)}};
        EXPECT_EQ(facts(radio).getConnectedNetworkType() + u' ' + facts(radio).getConnectedCellNetworkType(),
                  expected);
    }
}

TEST_F(NetworkFacts, OnlyATunnelInUseIsAVpn)
{
    writeSystemFile(u"/sys/class/net/wg0/type"_s, "65534\n");
    for (const auto& [name, isUp, isVpn] :
         {std::tuple(u"utun3"_s, true, true), std::tuple(u"wg0"_s, true, true),
          std::tuple(u"tunl0"_s, false, false), std::tuple(u"eth0"_s, true, false)}) {
        network.list = {
            {.name = name, .kind = network.kindOf(name), .isUp = isUp, .ipv4Addresses = {u"10.8.0.2"_s}}};
        EXPECT_EQ(facts().isVpnOn(), isVpn) << name.toStdString();
    }
}

TEST_F(NetworkFacts, EachNameServerIsFollowedByABlank)
{
    writeSystemFile(u"/etc/resolv.conf"_s,
                    "# nameserver 9.9.9.9\nnameserver\t10.0.0.1\nnameserver fd00::1\nnameserver 10.0.0.2");
    EXPECT_EQ(facts().getDNSAddressesString(), u"10.0.0.1 10.0.0.2 "_s);
    writeSystemFile(u"/etc/resolv.conf"_s, "search example.org\n");
    EXPECT_EQ(facts().getDNSAddressesString(), QString());
}

TEST_F(NetworkFacts, ByteCountersAreTheKernels)
{
    const auto sent = [] {
        return quint32(readSystemFile(u"/sys/class/net/lo/statistics/tx_bytes"_s)->toULongLong());
    };
    const auto before = sent();
    const auto loopback = NetworkInterfaces().all().value().front();
    EXPECT_EQ(loopback.name, u"lo"_s);
    EXPECT_LE(loopback.bytesSent - before, sent() - before);
}

} // namespace
} // namespace kivo::test
