#include "Tests/Fingerprint/Collector.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kivo::test {
namespace {

struct Calls : Collector {
    Calls()
    {
        clock.freeze();
        network->list = {
            {.kind = NetworkInterface::Kind::wifi}, {.kind = NetworkInterface::Kind::cellular}, {}};
        sources.network = network;
        provider();
    }

    void tell(const SystemCall& call) const { Q_EMIT sources.calls->callChanged(call); }

    /// State, direction, duration, type and active duration.
    QString activeCall()
    {
        const auto facts = report(FPReportType::fullWithoutLocation);
        QStringList values;
        for (const auto* key : {"State", "Direction", "Duration", "Type", "ActDur"})
            values << QString::fromStdString(facts.at(std::string("PhoneCall") + key).dump()).remove(u'"');
        return values.join(u' ');
    }

    Clock& clock = Clock::instance();
    std::shared_ptr<ListedInterfaces> network = std::make_shared<ListedInterfaces>();
    QUuid first = QUuid::createUuid();
    QUuid second = QUuid::createUuid();
};

TEST_F(Calls, ACallIsFollowedFromRingingUntilItExpires)
{
    EXPECT_EQ(activeCall(), u"0 0 -1 unknown -1"_s);
    tell({.uuid = first});
    EXPECT_EQ(activeCall(), u"1 1 -1 unknown -1"_s);

    tell({.uuid = first, .hasConnected = true});
    clock.advance(4s);
    EXPECT_EQ(activeCall(), u"2 1 0 unknown 4"_s);
    clock.advance(26s);
    EXPECT_EQ(activeCall(), u"2 1 0 cell 30"_s);

    tell({.uuid = first, .hasConnected = true, .hasEnded = true});
    clock.advance(15min + 59s);
    EXPECT_EQ(activeCall(), u"3 1 30 cell -1"_s);
    clock.advance(1s);
    EXPECT_EQ(activeCall(), u"0 0 -1 unknown -1"_s);
}

TEST_F(Calls, ExpiryDoesNotStartAgainEachHour)
{
    tell({.uuid = first, .hasEnded = true});
    clock.advance(61min);
    EXPECT_EQ(activeCall(), u"0 0 -1 unknown -1"_s);
}

TEST_F(Calls, ConnectedComesBeforeRingingAndRingingBeforeDialling)
{
    tell({.uuid = first, .isOutgoing = true});
    tell({.uuid = second});
    EXPECT_EQ(activeCall(), u"1 1 -1 unknown -1"_s);
    tell({.uuid = first, .isOutgoing = true, .hasConnected = true});
    EXPECT_EQ(activeCall(), u"2 2 0 unknown 0"_s);
    tell({.uuid = second, .hasConnected = true});
    EXPECT_EQ(activeCall(), u"2 1 0 unknown 0"_s);
    tell({.uuid = second, .hasEnded = true});
    EXPECT_EQ(activeCall(), u"1 2 0 unknown -1"_s);
}

TEST_F(Calls, WirelessTrafficGivesTheType)
{
    auto& interfaces = *network->list;
    for (const auto& [bytes, type] :
         {std::pair(24'999, "cell"), std::pair(25'000, "unknown"), std::pair(25'001, "voip"),
          std::pair(399'999, "voip"), std::pair(400'000, "unknown")}) {
        interfaces[0].bytesReceived = std::numeric_limits<quint32>::max() - 10;
        tell({.uuid = QUuid::createUuid(), .hasConnected = true});

        interfaces[0].bytesReceived += bytes - 1000;
        interfaces[1].bytesSent += 1000;
        interfaces[2].bytesSent += 1'000'000;
        clock.advance(5s);
        EXPECT_EQ(report({FPMetric::phoneCallType})["PhoneCallType"], type) << bytes;
    }
}

} // namespace
} // namespace kivo::test
