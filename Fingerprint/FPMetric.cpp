#include "Fingerprint/FPMetric.h"

#include <algorithm>
#include <array>

namespace kivo {

namespace {

struct Entry {
    FPMetric metric;
    QStringView key;
    std::optional<FPMetric> group = {};
};

using enum FPMetric;

/// The verifier knows the keys in exactly this spelling.
constexpr auto catalogue = std::to_array<Entry>({
    {deviceName, u"DeviceName"},
    {hardwareId, u"HardwareID"},
    {deviceModel, u"DeviceModel"},
    {timeZoneDSTOffset, u"TimeZoneDSTOffset"},
    {mnc, u"MNC"},
    {mcc, u"MCC"},
    {localIPv4, u"LocalIPv4"},
    {localIPv6, u"LocalIPv6"},
    {deviceSystemVersion, u"DeviceSystemVersion"},
    {emulator, u"Emulator"},
    {multitaskingSupported, u"MultitaskingSupported"},
    {timestamp, u"TIMESTAMP"},
    {deviceSystemName, u"DeviceSystemName"},
    {screenSize, u"ScreenSize"},
    {languages, u"Languages"},
    {osId, u"OS_ID"},
    {appKey, u"AppKey"},
    {advertiserId, u"AdvertiserId"},
    {agentBrand, u"AgentBrand"},
    {agentSignalStrengthCellular, u"AgentSignalStrengthCellular"},
    {agentBootTime, u"AgentBootTime"},
    {agentAppInfo, u"AgentAppInfo"},
    {dnsIP, u"DnsIP"},
    {osFontsHash, u"OSFontsHash"},
    {osFontsNumber, u"OSFontsNumber"},
    {screenColorDepth, u"ScreenColorDepth"},
    {timeZone, u"TimeZone"},
    {agentConnectionType, u"AgentConnectionType"},
    {agentSignalTypeCellular, u"AgentSignalTypeCellular"},
    {rdpConnection, u"RdpConnection"},
    {rdpConnectionDuration, u"RdpConnectionDuration"},
    {locationHash, u"LocationHash"},
    {rsaApplicationKey, u"RSA_ApplicationKey"},
    {geoLocationInfo, u"GeoLocationInfo"},
    {latitude, u"Latitude", geoLocationInfo},
    {longitude, u"Longitude", geoLocationInfo},
    {altitude, u"Altitude", geoLocationInfo},
    {horizontalAccuracy, u"HorizontalAccuracy", geoLocationInfo},
    {altitudeAccuracy, u"AltitudeAccuracy", geoLocationInfo},
    {gpsTimestamp, u"Timestamp", geoLocationInfo},
    {gpsStatus, u"Status", geoLocationInfo},
    {sdkVersion, u"SDK_VERSION"},
    {phoneCallState, u"PhoneCallState"},
    {phoneCallDirection, u"PhoneCallDirection"},
    {phoneCallDuration, u"PhoneCallDuration"},
    {phoneCallType, u"PhoneCallType"},
    {phoneCallActDur, u"PhoneCallActDur"},
    {accessibilityServices, u"AccessibilityServices"},
    {voiceOver, u"VoiceOver", accessibilityServices},
    {authenticationInfo, u"AuthenticationInfo"},
    {isDeviceUnlocked, u"IsDeviceUnlocked", authenticationInfo},
    {bioAuthFirstMethod, u"BioAuthFirstMethod", authenticationInfo},
    {hoursSinceAuthDbUpdateDetected, u"HoursSinceAuthDbUpdateDetected", authenticationInfo},
    {isAuthDataKeychainStored, u"IsAuthDataKeychainStored", authenticationInfo},
    {shareScreen, u"ShareScreen"},
    {shareScreenInfo, u"ShareScreenInfo"},
    {devicePortId, u"DevicePortId", shareScreenInfo},
    {devicePortName, u"DeviceName", shareScreenInfo},
    {vpnConnection, u"VpnConnection"},
    {otherAudioPlaying, u"OtherAudioPlaying"},
    {screenshotCounter, u"ScreenshotCounter"},
    {hoursSinceAirdroidInstall, u"HoursSinceAirdroidInstall"},
    {hoursSinceAircastInstall, u"HoursSinceAircastInstall"},
    {hoursSinceAirmirrorInstall, u"HoursSinceAirmirrorInstall"},
    {hoursSinceAnyDeskInstall, u"HoursSinceAnyDeskInstall"},
    {hoursSinceAPowerMirrorInstall, u"HoursSinceAPowerMirrorInstall"},
    {hoursSinceDiscordInstall, u"HoursSinceDiscordInstall"},
    {hoursSinceISLLightInstall, u"HoursSinceISLLightInstall"},
    {hoursSinceLogMeinInstall, u"HoursSinceLogMeinInstall"},
    {hoursSinceAirdroidRemoteSupportInstall, u"HoursSinceAirdroidRemoteSupportInstall"},
    {hoursSinceZoomInstall, u"HoursSinceZoomInstall"},
    {hoursSinceKWPaySInstall, u"HoursSinceKWPaySInstall"},
    {hoursSinceKwpPaySInstall, u"HoursSinceKwpPaySInstall"},
    {hoursSinceSkypeInstall, u"HoursSinceSkypeInstall"},
    {hoursSinceRealVncVInstall, u"HoursSinceRealVncVInstall"},
    {hoursSinceSupremoInstall, u"HoursSinceSupremoInstall"},
    {hoursSinceZohoAssistInstall, u"HoursSinceZohoAssistInstall"},
    {hoursSinceBeyondTrustInstall, u"HoursSinceBeyondTrustInstall"},
    {hoursSinceGosuslugiInstall, u"HoursSinceGosuslugiInstall"},
    {hoursSinceAWSWickrInstall, u"HoursSinceAWSWickrInstall"},
    {hoursSinceDustInstall, u"HoursSinceDustInstall"},
    {hoursSinceElementInstall, u"HoursSinceElementInstall"},
    {hoursSinceSessionInstall, u"HoursSinceSessionInstall"},
    {hoursSinceSimpleXInstall, u"HoursSinceSimpleXInstall"},
    {hoursSinceTrusteePlusInstall, u"HoursSinceTrusteePlusInstall"},
    {hoursSinceTwinmeInstall, u"HoursSinceTwinmeInstall"},
    {hoursSinceWireInstall, u"HoursSinceWireInstall"},
    {appProcStartTime, u"AppProcStartTime"},
    {appDurationStartTime, u"AppDurationStartTime"},
    {fontInfo, u"FontInfo"},
    {buttonFontSize, u"ButtonFontSize", fontInfo},
    {fontFamilyNames, u"FontFamilyNames", fontInfo},
    {fontNamesForFamilyName, u"FontNamesForFamilyName", fontInfo},
    {labelFontSize, u"LabelFontSize", fontInfo},
    {smallSystemFontSize, u"SmallSystemFontSize", fontInfo},
    {systemFont, u"SystemFont", fontInfo},
    {systemFontSize, u"SystemFontSize", fontInfo},
    {localeInfo, u"LocaleInfo"},
    {availableLocaleIdentifiers, u"AvailableLocaleIdentifiers", localeInfo},
    {preferredLanguages, u"PreferredLanguages", localeInfo},
    {systemLocale, u"SystemLocale", localeInfo},
    {userInterfaceIdiom, u"UserInterfaceIdiom"},
    {empty, u"Empty"},
});

Entry entryOf(FPMetric metric)
{
    const auto found = std::ranges::find(catalogue, metric, &Entry::metric);
    return found == catalogue.end() ? Entry{metric} : *found;
}

} // namespace

QString FPMetric_toString(FPMetric metric)
{
    return entryOf(metric).key.toString();
}

bool isGroup(FPMetric metric)
{
    return std::ranges::any_of(catalogue, [metric](const Entry& entry) { return entry.group == metric; });
}

std::optional<FPMetric> groupOf(FPMetric metric)
{
    return entryOf(metric).group;
}

} // namespace kivo
