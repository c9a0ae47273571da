/*
 * Builds and checks the device report that a client sends as JSON. Both directions share one
 * signature routine, an HMAC over a normalised form of the report without its LocationHash. The
 * check goes from the outer form to the keys and then to the signature, and returns the first
 * defect that it finds. Key names are checked against fixed lists, but the values of plain metrics
 * are not examined.
 */
#include "Sandbox/Bank/DeviceReport.h"

#include "Sandbox/Bank/Server/Crypto.h"
#include "Sandbox/Bank/Server/Json.h"
#include "Sandbox/Bank/Server/Text.h"

#include <map>
#include <set>

namespace kivo::sandbox {
namespace {

using Keys = std::set<std::string_view>;

// clang-format off
const Keys metrics = {
    "AgentAppInfo", "AgentBootTime", "AgentBrand", "AgentConnectionType", "AgentSignalStrengthCellular",
    "AgentSignalTypeCellular", "AppDurationStartTime", "AppKey", "AppProcStartTime", "DeviceModel",
    "DeviceName", "DeviceSystemName", "DeviceSystemVersion", "DnsIP", "Emulator", "HardwareID", "Languages",
    "LocalIPv4", "LocalIPv6", "MCC", "MNC", "MultitaskingSupported", "OSFontsHash", "OSFontsNumber", "OS_ID",
    "OtherAudioPlaying", "PhoneCallActDur", "PhoneCallDirection", "PhoneCallDuration", "PhoneCallState",
    "PhoneCallType", "RdpConnection", "RdpConnectionDuration", "SDK_VERSION", "ScreenColorDepth", "ScreenSize",
    "ScreenshotCounter", "ShareScreen", "TIMESTAMP", "TimeZone", "TimeZoneDSTOffset", "UserInterfaceIdiom",
    "VpnConnection",

    "HoursSinceAPowerMirrorInstall", "HoursSinceAWSWickrInstall", "HoursSinceAircastInstall",
    "HoursSinceAirdroidInstall", "HoursSinceAirdroidRemoteSupportInstall", "HoursSinceAirmirrorInstall",
    "HoursSinceAnyDeskInstall", "HoursSinceBeyondTrustInstall", "HoursSinceDiscordInstall",
    "HoursSinceDustInstall", "HoursSinceElementInstall", "HoursSinceGosuslugiInstall",
    "HoursSinceISLLightInstall", "HoursSinceKWPaySInstall", "HoursSinceKwpPaySInstall",
    "HoursSinceLogMeinInstall", "HoursSinceRealVncVInstall", "HoursSinceSessionInstall",
    "HoursSinceSimpleXInstall", "HoursSinceSkypeInstall", "HoursSinceSupremoInstall",
    "HoursSinceTrusteePlusInstall", "HoursSinceTwinmeInstall", "HoursSinceWireInstall",
    "HoursSinceZohoAssistInstall", "HoursSinceZoomInstall",
};
// clang-format on

const std::map<std::string, Keys> groups = {
    {"AccessibilityServices", {"VoiceOver"}},
    {"AuthenticationInfo",
     {"BioAuthFirstMethod", "HoursSinceAuthDbUpdateDetected", "IsAuthDataKeychainStored",
      "IsDeviceUnlocked"}},
    {"FontInfo", {"ButtonFontSize", "LabelFontSize", "SmallSystemFontSize", "SystemFont", "SystemFontSize"}},
    {"GeoLocationInfo",
     {"Altitude", "AltitudeAccuracy", "HorizontalAccuracy", "Latitude", "Longitude", "Status", "Timestamp"}},
    {"LocaleInfo", {"PreferredLanguages", "SystemLocale"}},
    {"ShareScreenInfo", {"DeviceName", "DevicePortId"}},
};

/// Unicode's separators. The control characters that also count as white space are escaped by JSON.
const auto blanks = {" ",      "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
                     "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A",
                     "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

/// Signs the compact text with sorted keys and no blank, not even inside a value.
std::string signature(const Json& report, const std::string& key)
{
    // The comma is removed before the blanks, and the order matters: a value with "{ ," becomes
    // "{," and keeps its comma, while one that had "{," from the start loses it. A signer has to
    // follow the same order to get the same hash.
    auto text = replaceAll(report.dump(), "{,", "{");
    // The DeviceName "Sandbox device" is therefore signed as "Sandboxdevice", while the report
    // itself keeps its blank.
    for (const auto* blank : blanks)
        text = replaceAll(text, blank, "");
    return hmacSha256(text, key);
}

// The name must be a key of groups, or the lookup by at throws; the caller tests this first.
// Members may be absent, so an empty object passes, but one unlisted member is a defect.
std::optional<std::string> groupDefect(const std::string& name, const Json& value)
{
    const bool isWrapped = name == "GeoLocationInfo";
    // Must come before value[0] is read, which needs an array with an element in it.
    if (isWrapped && !(value.is_array() && value.size() == 1))
        return name + " is not a list of one object";
    const auto& group = isWrapped ? value[0] : value;
    if (!group.is_object())
        return name + " is not an object";
    for (const auto& member : group.items()) {
        if (!groups.at(name).contains(member.key()))
            return "unknown key " + name + '.' + member.key();
    }
    return std::nullopt;
}

} // namespace

std::string minimalDeviceReport(const std::string& signingKey)
{
    Json report = {
        {"AccessibilityServices", Json::object()},
        {"AuthenticationInfo", Json::object()},
        {"DeviceName", "Sandbox device"},
        {"FontInfo", Json::object()},
        {"GeoLocationInfo", Json::array({Json::object()})},
        {"LocaleInfo", Json::object()},
    };
    // The hash is added after the rest has been signed, so it does not cover itself.
    report["LocationHash"] = signature(report, signingKey);
    return report.dump();
}

std::optional<std::string> deviceReportDefect(const std::string& text, const std::string& signingKey)
{
    auto report = parseJson(text);
    // Only a real line break is refused. One escaped inside a value is a backslash and an n in the
    // text, and passes.
    if (!report.is_object() || text.find('\n') != std::string::npos)
        return "not a JSON object on one line";

    // Copied because the next line erases it. If the key is absent, this access adds a null, which
    // matches no signature, so a missing hash is reported at the end as a wrong one.
    const Json claimed = report["LocationHash"];
    // Must be gone before the key loop, which would call it unknown, and before signing, because
    // the signer did not have it.
    report.erase("LocationHash");

    for (const auto& [name, members] : groups) {
        // ShareScreenInfo is the one group that may be left out, yet its members are still checked
        // when it is there. Plain metrics may all be missing.
        if (!report.contains(name) && name != "ShareScreenInfo")
            return "missing key " + name;
    }
    for (const auto& item : report.items()) {
        if (groups.contains(item.key())) {
            if (auto defect = groupDefect(item.key(), item.value()))
                return defect;
        } else if (!metrics.contains(item.key())) {
            return "unknown key " + item.key();
        }
    }
    // Compared last, so that a wrong key is named instead of hidden behind a hash mismatch. The
    // parsed report is written out anew for signing, so the spacing between members in the
    // received text has no effect.
    if (claimed != signature(report, signingKey))
        return "LocationHash is not the report's signature";
    return std::nullopt;
}

} // namespace kivo::sandbox
