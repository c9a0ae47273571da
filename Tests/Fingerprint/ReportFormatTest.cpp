#include "Fingerprint/FPFormatter.h"
#include "Fingerprint/FPReportBuilder.h"
#include "Sandbox/Bank/DeviceReport.h"
#include "Tests/Fingerprint/Collector.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using namespace testing;

namespace kivo::test {
namespace {

using enum FPMetric;
using ReportFormat = Collector;

/// A group's members are written "Group.Member".
QStringList keysOf(const json::Value& report)
{
    QStringList keys;
    for (const auto& [key, value] : report.items()) {
        if (!value.is_structured()) {
            keys << QString::fromStdString(key);
            continue;
        }
        for (const auto& member : (value.is_array() ? value.at(0) : value).items())
            keys << QString::fromStdString(key + '.' + member.key());
    }
    return keys;
}

QStringList words(const QString& text, const QString& pattern = u"%1"_s)
{
    QStringList list;
    for (const auto& word : text.simplified().split(u' '))
        list << pattern.arg(word);
    return list;
}

json::Value build(const std::vector<FPMetric>& metrics, const std::map<FPMetric, json::Value>& facts,
                  const FPConfiguration& configuration = {})
{
    FPMetricResolver resolver(
        [&](FPMetric metric) { return facts.contains(metric) ? metricValue(facts.at(metric)) : FPValue(); },
        configuration);
    return buildReport(metrics, resolver);
}

struct Parameter final : FPExternalParameter {
    Parameter(QString key, FPValue content)
        : name(std::move(key))
        , value(std::move(content))
    {
    }
    QString getParameterName() const override { return name; }
    FPValue getExternalValue() const override { return value; }

    QString name;
    FPValue value;
};

struct CopyOf final : FPMetricPatch {
    explicit CopyOf(FPMetric other)
        : metric(other)
    {
    }
    FPValue getPatchedValue(const FPValue&, FPMetricResolver& resolver) const override
    {
        return resolver.resolveMetric(metric);
    }

    FPMetric metric;
};

TEST_F(ReportFormat, EachTypeHasItsKeys)
{
    writeSystemFile(u"/etc/machine-id"_s, "0123456789abcdef0123456789abcdef\n");
    QFile::link(u"/proc"_s, root.filePath(u"proc"_s));
    sources.system = SystemInfo(root.path());

    const auto common =
        words(uR"(DeviceName HardwareID DeviceModel TimeZoneDSTOffset MNC MCC DeviceSystemVersion
        Emulator TIMESTAMP DeviceSystemName ScreenSize Languages OS_ID AgentBrand SDK_VERSION)"_s);
    const auto identity = common + words(u"MultitaskingSupported AppKey"_s);
    const auto location =
        words(u"Latitude Longitude Altitude HorizontalAccuracy AltitudeAccuracy Timestamp Status"_s,
              u"GeoLocationInfo.%1"_s);
    const auto wide =
        words(uR"(LocalIPv4 LocalIPv6 AgentSignalStrengthCellular AgentBootTime AgentAppInfo DnsIP
        OSFontsHash OSFontsNumber ScreenColorDepth TimeZone AgentConnectionType AgentSignalTypeCellular
        RdpConnection RdpConnectionDuration PhoneCallState PhoneCallDirection ShareScreen VpnConnection)"_s)
        + words(u"IsDeviceUnlocked BioAuthFirstMethod HoursSinceAuthDbUpdateDetected"_s,
                u"AuthenticationInfo.%1"_s);
    const auto rest =
        words(uR"(LocationHash PhoneCallDuration PhoneCallType PhoneCallActDur OtherAudioPlaying
        ScreenshotCounter AppProcStartTime AppDurationStartTime UserInterfaceIdiom AccessibilityServices.VoiceOver
        LocaleInfo.PreferredLanguages LocaleInfo.SystemLocale)"_s)
        + words(u"ButtonFontSize LabelFontSize SmallSystemFontSize SystemFont SystemFontSize"_s,
                u"FontInfo.%1"_s)
        + words(
            uR"(Airdroid Aircast Airmirror AnyDesk APowerMirror Discord ISLLight LogMein AirdroidRemoteSupport
        Zoom KWPayS KwpPayS Skype RealVncV Supremo ZohoAssist BeyondTrust Gosuslugi AWSWickr Dust Element Session
        SimpleX TrusteePlus Twinme Wire)"_s,
            u"HoursSince%1Install"_s);

    const std::array expected{identity,
                              identity + location,
                              identity + wide + rest,
                              identity + wide + rest + location,
                              common + wide + location,
                              QStringList()};
    for (int type = 0; type < std::ssize(expected); ++type)
        EXPECT_THAT(keysOf(report(FPReportType(type))), UnorderedElementsAreArray(expected[type])) << type;

    *configuration = {.useRSAAppkey = true,
                      .useAdvertiserID = true,
                      .fetchFontsList = true,
                      .fetchLocaleIdentifiersList = true,
                      .localAuthenticationContext = FPAuthenticationContext()};
    const auto optional = words(uR"(RSA_ApplicationKey AdvertiserId FontInfo.FontFamilyNames
        FontInfo.FontNamesForFamilyName LocaleInfo.AvailableLocaleIdentifiers
        AuthenticationInfo.IsAuthDataKeychainStored)"_s);
    EXPECT_THAT(keysOf(report()), UnorderedElementsAreArray(expected[3] + optional));
}

TEST_F(ReportFormat, TextHasTheLayoutThatServersKnow)
{
    EXPECT_EQ(await(provider().reportWithMetrics({emulator, accessibilityServices, voiceOver, fontInfo})),
              u"{\n  \"AccessibilityServices\" : {\n    \"VoiceOver\" : false\n  },\n  \"Emulator\" : 0,\n"
              "  \"FontInfo\" : {\n\n  }\n}"_s);
}

TEST_F(ReportFormat, MembersLandInListedGroupsOnly)
{
    const std::map<FPMetric, json::Value> facts{{deviceName, "desk"}, {devicePortName, "TV"}, {latitude, "1"},
                                                {systemFont, "Sans"}, {FPMetric(7), 7},       {empty, 107}};

    EXPECT_EQ(build({latitude, geoLocationInfo, systemFont, deviceName, shareScreenInfo, devicePortName,
                     FPMetric(7), FPMetric(-1), empty, mcc},
                    facts),
              R"({"GeoLocationInfo": [{"Latitude": "1"}], "DeviceName": "desk",
                  "ShareScreenInfo": {"DeviceName": "TV"}})"_json);
    EXPECT_EQ(build({shareScreenInfo, devicePortId, devicePortName}, {}), json::Value::object());

    // A receiver that is gone by the second look at the group leaves no group behind.
    int portLooks = 0;
    FPMetricResolver fading(
        [&](FPMetric metric) {
            return metric == devicePortId && ++portLooks == 1 ? metricValue(u"2"_s) : FPValue();
        },
        {});
    EXPECT_EQ(buildReport({shareScreenInfo, devicePortId, shareScreenInfo}, fading), json::Value::object());
    EXPECT_EQ(build({mcc, advertiserId, fontInfo}, {{advertiserId, "id"}}, {.allFieldsRequired = true}),
              R"({"MCC": null, "AdvertiserId": null, "FontInfo": {}})"_json);
}

TEST_F(ReportFormat, SignatureCoversParametersButNoBlanks)
{
    const FPConfiguration signing{
        .keyForHMACHash = u"key"_s,
        .externalParameters = {std::make_shared<FPEventNameExternalParameter>(),
                               std::make_shared<Parameter>(u"MCC"_s, FPValue()),
                               std::make_shared<Parameter>(u"MNC"_s, metricValue(2))},
    };

    // The digest is OpenSSL's for {"DeviceName":"Мойстол","Event":"DefaultValue","MNC":2}.
    EXPECT_EQ(build({locationHash, mcc, mnc, deviceName},
                    {{deviceName, "Мой стол"}, {mcc, "250"}, {mnc, "01"}}, signing),
              R"({"DeviceName": "Мой стол", "Event": "DefaultValue", "MNC": 2,
                  "LocationHash": "253d85f46f116ee2455f817bc06afd491ced4654e562c36513dcbaeb4d5832e8"})"_json);
    EXPECT_EQ(FPFormatter::alphabeticallySortedStringFromDictionary(
                  {{"b", "{,x\u00A0y\u2029z"}, {"a", "{ ,\n"}, {"c", "next\u0085line"}}),
              uR"({"a":"{,\n","b":"{xyz","c":"next)"_s + QChar(0x85) + uR"(line"})"_s);

    // The bank strips the same characters before it checks.
    const auto signedReport = build({locationHash, accessibilityServices, authenticationInfo, fontInfo,
                                     geoLocationInfo, localeInfo, deviceName},
                                    {{deviceName, "Мой\u0085стол\u3000"}}, {.keyForHMACHash = u"key"_s});
    EXPECT_EQ(sandbox::deviceReportDefect(signedReport.dump(), "key"), std::nullopt);
}

TEST_F(ReportFormat, TheBanksOwnCheckAcceptsTheReportAndRefusesForgeries)
{
    const std::string key = "bank's key";
    configuration->keyForHMACHash = QString::fromStdString(key);
    const auto text = await(provider().report(FPReportType::full)).remove(u'\n').toStdString();
    EXPECT_EQ(sandbox::deviceReportDefect(text, key), std::nullopt);

    const auto forged = [&](const std::string& from, const std::string& to) {
        auto copy = text;
        const auto at = copy.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return copy.replace(at, from.size(), to);
    };
    const std::tuple<std::string, std::string, std::string> forgeries[] = {
        {text, "another key", "LocationHash"},
        {forged(R"("VoiceOver" : false)", R"("VoiceOver" : true)"), key, "LocationHash"},
        {forged(R"("VoiceOver")", R"("Voiceover")"), key, "unknown key AccessibilityServices.Voiceover"},
        {forged(R"("SDK_VERSION")", R"("SDK_Version")"), key, "unknown key SDK_Version"},
        {forged(R"("LocaleInfo")", R"("Locale")"), key, "missing key LocaleInfo"},
    };
    for (const auto& [report, signingKey, defect] : forgeries)
        EXPECT_THAT(sandbox::deviceReportDefect(report, signingKey), Optional(HasSubstr(defect))) << defect;
}

TEST_F(ReportFormat, PatchesReplaceValuesAndCannotRecurse)
{
    const auto patch = std::make_shared<FPHardwareIDPatch>();
    const FPConfiguration patched{.metricPatches = {{hardwareId, patch}}};
    EXPECT_EQ(build({hardwareId}, {{hardwareId, "own"}, {osId, "os"}}, patched)["HardwareID"], "own");
    EXPECT_EQ(build({hardwareId}, {{hardwareId, ""}, {osId, "os"}}, patched)["HardwareID"], "os");
    EXPECT_EQ(build({hardwareId}, {{osId, "os"}}, patched)["HardwareID"], "os");

    const FPConfiguration circular{.metricPatches = {{osId, patch},
                                                     {mcc, std::make_shared<CopyOf>(mnc)},
                                                     {mnc, std::make_shared<CopyOf>(mcc)}}};
    EXPECT_EQ(build({osId, mcc, mnc}, {{mcc, "250"}, {mnc, "01"}}, circular),
              R"({"MCC": "250", "MNC": "01"})"_json);
}

} // namespace
} // namespace kivo::test
