#include "Platform/AppState/AppState.h"
#include "Tests/Fingerprint/Collector.h"
#include "Tests/Fingerprint/HostProcess.h"

#include <QCoreApplication>
#include <QProcess>
#include <QScopeGuard>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace testing;

namespace kivo::test {
namespace {

using enum FPMetric;
using Machine = Collector;

std::string shell(const QString& command)
{
    QProcess process;
    process.start(u"sh"_s, {u"-c"_s, u"PATH=$PATH:/usr/sbin:/sbin; "_s + command});
    EXPECT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.readAllStandardError().toStdString(), "") << command.toStdString();
    return process.readAllStandardOutput().toStdString();
}

std::string line(const QString& command)
{
    return QByteArray::fromStdString(shell(command)).trimmed().toStdString();
}

double secondsSince1970(const json::Value& localTime)
{
    return std::stod(line(u"date -d '%1' +%s.%N"_s.arg(json::fromValue<QString>(localTime).chopped(1))));
}

struct Media final : MediaState {
    bool isScreenCaptured() const override { return isCaptured; }
    std::vector<AudioOutput> audioOutputs() const override { return outputs; }

    bool isCaptured = false;
    std::vector<AudioOutput> outputs;
};

struct Modem final : Telephony {
    Carrier carrier() const override { return current; }

    Carrier current;
};

struct Tracking final : AdTracking {
    std::optional<Permission> requestPermission() override
    {
        ++requests;
        return permission;
    }
    QUuid advertisingIdentifier() const override { return QUuid("6d92078a-8246-4ba4-ae5b-76104861e7dc"); }

    std::optional<Permission> permission;
    int requests = 0;
};

TEST_F(Machine, FactsAgreeWithTheSystemsTools)
{
    const auto uptime = [] { return std::stod(line(u"cut -d' ' -f1 /proc/uptime"_s)); };
    const auto uptimeBefore = uptime();
    const auto facts = report();
    EXPECT_THAT(std::stod(facts["AgentBootTime"].get<std::string>()),
                AllOf(Ge(uptimeBefore), Le(uptime() + 0.01)));

    EXPECT_EQ(facts["DeviceName"], line(u"uname -n"_s));
    EXPECT_EQ(facts["DeviceModel"], line(u"uname -m"_s));
    EXPECT_EQ(facts["AgentAppInfo"], "Test Shop 3.2.0 " + line(u"uname -m"_s));
    EXPECT_EQ(facts["DeviceSystemVersion"], line(u". /etc/os-release; echo ${VERSION_ID:-$(uname -r)}"_s));
    EXPECT_EQ(facts["DnsIP"],
              shell(uR"(awk '$1 == "nameserver" && $2 !~ /:/ { printf "%s ", $2 }' /etc/resolv.conf)"_s));
    // The system font is named by its face, family and style.
    EXPECT_EQ(line(u"fc-list -f '%{family[0]} %{style[0]}\\n' | grep -qxF '%1' && echo found"_s.arg(
                  json::fromValue<QString>(facts["FontInfo"]["SystemFont"]))),
              "found");
    EXPECT_GT(std::stoi(facts["OSFontsNumber"].get<std::string>()), 0);

    const auto lastAddress = [](const QString& family, const QString& fallback) {
        return shell(
            uR"(device=$({ ip -4 route show default; ip -6 route show default; } | grep -o 'dev [^ ]*' | head -1)
            address=$([ -n "$device" ] && ip -o %1 address show $device | awk '{ print $4 }' | tail -1 | cut -d/ -f1)
            printf %s "${address:-%2}")"_s.arg(family, fallback));
    };
    EXPECT_EQ(facts["LocalIPv4"], lastAddress(u"-4"_s, u"0.0.0.0 "_s));
    EXPECT_EQ(facts["LocalIPv6"], lastAddress(u"-6"_s, u":: "_s));

    // Both times follow the injected clock, which another test may have moved.
    const auto age = secondsSince1970(facts["TIMESTAMP"]) - secondsSince1970(facts["AppProcStartTime"]);
    const auto ageByPs = std::stod(line(u"ps -o etimes= -p %1"_s.arg(QCoreApplication::applicationPid())));
    EXPECT_NEAR(age, ageByPs, 5);
    EXPECT_NEAR(std::stod(facts["AppDurationStartTime"].get<std::string>()), ageByPs, 5);
}

TEST_F(Machine, LanguageAndZoneAgreeWithLocaleAndDate)
{
    // A host reads its locale and zone when it starts, so these are a new host's.
    const std::map<const char*, const char*> surroundings{{"LC_ALL", nullptr},
                                                          {"LANG", "ru_RU.UTF-8"},
                                                          {"LC_MESSAGES", "en_GB.UTF-8"},
                                                          {"TZ", "Asia/Kathmandu"}};
    std::map<const char*, std::optional<QByteArray>> saved;
    for (const auto& [name, value] : surroundings) {
        saved[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
        value ? qputenv(name, value) : qunsetenv(name);
    }
    const auto restore = qScopeGuard([&] {
        for (const auto& [name, value] : saved)
            value ? qputenv(name, *value) : qunsetenv(name);
    });
    const auto facts = json::parse(runFingerprintHost()).value();

    // `locale` names settings that this machine may lack, and complains of those.
    const auto messages =
        line(uR"(locale 2>/dev/null | sed -n 's/^LC_MESSAGES="\{0,1\}\([^."]*\).*/\1/p')"_s);
    EXPECT_EQ(messages, "en_GB");
    EXPECT_EQ(facts["LocaleInfo"]["SystemLocale"], messages);
    EXPECT_EQ(facts["Languages"], QString::fromStdString(messages).replace(u'_', u'-').toStdString());
    EXPECT_EQ(facts["LocaleInfo"]["PreferredLanguages"][0], facts["Languages"]);

    const auto offset = line(u"date +%z"_s);
    const int minutes = std::stoi(offset.substr(1, 2)) * 60 + std::stoi(offset.substr(3, 2));
    EXPECT_EQ(facts["TimeZone"], std::to_string(offset[0] == '-' ? -minutes : minutes));
}

TEST_F(Machine, TimesAreLocalAlthoughTheyEndInZ)
{
    const auto restoreZone = qScopeGuard([] { qunsetenv("TZ"); });
    auto& clock = Clock::instance();
    clock.freeze();

    for (const auto& [zone, offset, daylightOffset, time] :
         {std::tuple("Asia/Kolkata", "330", "0", "T17:30:00Z"),
          std::tuple("America/Chicago", "-300", "60", "T07:00:00Z")}) {
        qputenv("TZ", zone);
        const QDateTime summer(QDate(clock.currentDateTime().date().year() + 1, 7, 1), QTime(12, 0), Qt::UTC);
        clock.advance(std::chrono::milliseconds(clock.currentDateTime().msecsTo(summer)) + 500ms);

        const auto facts = report({timeZone, timeZoneDSTOffset, timestamp});
        EXPECT_EQ(facts["TimeZone"], offset);
        EXPECT_EQ(facts["TimeZoneDSTOffset"], daylightOffset);
        EXPECT_THAT(facts["TIMESTAMP"].get<std::string>(), EndsWith(time));
    }
}

TEST_F(Machine, MissingFilesAndBusesCostOnlyTheirMetrics)
{
    sources.system = SystemInfo(root.path());
    sources.network = std::make_shared<ListedInterfaces>(root.path());
    const auto facts = report();

    const auto expected =
        R"({"DnsIP": "-1", "LocalIPv4": "0.0.0.0 ", "LocalIPv6": ":: ", "AgentConnectionType": "-1",
        "VpnConnection": false, "OS_ID": "-2", "MCC": "-1", "PhoneCallState": 0, "RdpConnection": "0",
        "AuthenticationInfo": {"IsDeviceUnlocked": false, "BioAuthFirstMethod": 0,
                               "HoursSinceAuthDbUpdateDetected": -1}})"_json;
    for (const auto& [key, value] : expected.items())
        EXPECT_EQ(facts.at(key), value) << key;
    for (const auto* key : {"HardwareID", "AppProcStartTime", "AppDurationStartTime"})
        EXPECT_FALSE(facts.contains(key)) << key;
    EXPECT_EQ(facts["GeoLocationInfo"][0]["Latitude"], "-1");
    EXPECT_EQ(facts["DeviceSystemVersion"], line(u"uname -r"_s));
    EXPECT_THAT(facts["LocationHash"].get<std::string>(), MatchesRegex("[0-9a-f]{64}"));
}

TEST_F(Machine, ScreenCaptureAndSharingAreFollowed)
{
    Clock::instance().freeze();
    const auto media = std::make_shared<Media>();
    sources.media = media;
    const auto state = [&] {
        return report({rdpConnection, rdpConnectionDuration, shareScreen, shareScreenInfo, devicePortId,
                       devicePortName});
    };

    media->isCaptured = true;
    media->outputs = {{AudioOutput::Kind::local, u"1"_s, u"Speaker"_s},
                      {AudioOutput::Kind::wirelessReceiver, u"2"_s, u"TV"_s}};
    EXPECT_EQ(state()["RdpConnectionDuration"], 0);
    Clock::instance().advance(102s);
    EXPECT_EQ(state(), R"({"RdpConnection": "1", "RdpConnectionDuration": 102, "ShareScreen": true,
                           "ShareScreenInfo": {"DevicePortId": "2", "DeviceName": "TV"}})"_json);

    // The next payment has a collector of its own, and the capture goes on.
    dropProvider();
    Clock::instance().advance(3s);
    EXPECT_EQ(state()["RdpConnectionDuration"], 105);

    media->isCaptured = false;
    media->outputs.pop_back();
    EXPECT_EQ(state(), R"({"RdpConnection": "0", "RdpConnectionDuration": 0, "ShareScreen": false})"_json);
    media->isCaptured = true;
    EXPECT_EQ(state()["RdpConnectionDuration"], 0);
}

TEST_F(Machine, CarrierCodesAreKeptUntilTheCarrierChangesOrTheHostReturns)
{
    const auto modem = std::make_shared<Modem>();
    sources.telephony = modem;
    EXPECT_EQ(report({mcc, mnc}), R"({"MCC": "-1", "MNC": "-1"})"_json);

    modem->current = {u"250"_s, u"01"_s};
    EXPECT_EQ(report({mcc, mnc}), R"({"MCC": "250", "MNC": "01"})"_json);
    modem->current = {u"401"_s, u"02"_s};
    EXPECT_EQ(report({mcc})["MCC"], "250");

    Q_EMIT modem->carrierChanged({u"257"_s, u"04"_s});
    EXPECT_EQ(report({mcc})["MCC"], "257");

    AppState::instance().setState(Qt::ApplicationInactive);
    AppState::instance().setState(Qt::ApplicationActive);
    EXPECT_EQ(report({mcc})["MCC"], "401");
}

TEST_F(Machine, AdvertisingIdNeedsTheSettingAndThePermission)
{
    const auto tracking = std::make_shared<Tracking>();
    sources.adTracking = tracking;
    report();
    EXPECT_EQ(tracking->requests, 0);

    configuration->useAdvertiserID = true;
    EXPECT_EQ(report({advertiserId})["AdvertiserId"], "-1");
    tracking->permission = AdTracking::Permission::denied;
    EXPECT_EQ(report({advertiserId})["AdvertiserId"], "Denied");
    tracking->permission = AdTracking::Permission::authorized;
    EXPECT_EQ(report({advertiserId})["AdvertiserId"], "6D92078A-8246-4BA4-AE5B-76104861E7DC");
}

} // namespace
} // namespace kivo::test
