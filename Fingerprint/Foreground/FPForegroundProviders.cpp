#include "Fingerprint/Foreground/FPForegroundProviders.h"

#include "Fingerprint/Foreground/FPLocaleInfoProvider.h"
#include "VardoCore/VDAppEnvironment.h"

#include <QAccessible>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

using enum FPMetric;

/// A payment is waiting, so a biometric service that is slow to start costs its two metrics instead.
constexpr std::chrono::milliseconds biometricsLimit(500);

/// The report has numbers for handheld devices only.
constexpr int unspecifiedIdiom = -1;

void put(FPSnapshot& snapshot, FPMetric metric, const auto& value)
{
    snapshot.values[metric] = metricValue(value);
}

/// The verifier picks its rules by these, so they are the same on every machine.
void copyConstants(FPSnapshot& snapshot)
{
    put(snapshot, agentBrand, QString(VDAppEnvironment::brand));
    put(snapshot, deviceSystemName, QString(VDAppEnvironment::systemName));
    put(snapshot, sdkVersion, u"1.4.16.1"_s);
    put(snapshot, screenColorDepth, u"16.7 million (24-bit)"_s);
    put(snapshot, agentSignalStrengthCellular, QString(FPNotAvailable));
    put(snapshot, emulator, 0);
    put(snapshot, multitaskingSupported, true);
    put(snapshot, userInterfaceIdiom, unspecifiedIdiom);
}

void copyLocaleInfo(FPSnapshot& snapshot, const FPConfiguration& configuration)
{
    const auto preferred = FPLocaleInfoProvider::getPreferredLanguages();
    put(snapshot, preferredLanguages, preferred);
    if (!preferred.isEmpty())
        put(snapshot, languages, preferred.first());
    put(snapshot, systemLocale, FPLocaleInfoProvider::getSystemLocale());
    if (configuration.fetchLocaleIdentifiersList)
        put(snapshot, availableLocaleIdentifiers, FPLocaleInfoProvider::getAvailableLocaleIdentifiers());
}

} // namespace

FPForegroundProviders::FPForegroundProviders(const FPSources& sources)
    : m_media(sources.media)
    , m_device(sources)
    , m_cellular(sources.telephony)
    , m_callState(sources.calls, sources.network)
{
}

Task<FPSnapshot> FPForegroundProviders::takeSnapshot(std::vector<FPMetric> metrics,
                                                     FPConfiguration configuration)
{
    const auto isListed = [&metrics](FPMetric metric) { return std::ranges::count(metrics, metric) > 0; };

    FPSnapshot snapshot;
    if (isListed(authenticationInfo))
        snapshot.biometrics = co_await biometrics::status(biometricsLimit);
    if (isListed(geoLocationInfo))
        snapshot.location = m_location.read();
    if (isListed(advertiserId) && configuration.useAdvertiserID)
        put(snapshot, advertiserId, m_device.getAdvId());

    snapshot.now = FPTime(std::chrono::milliseconds(Clock::instance().currentDateTime().toMSecsSinceEpoch()));
    copyConstants(snapshot);
    copyDeviceInfo(snapshot);
    copyTelephonyInfo(snapshot);
    copyMediaInfo(snapshot);
    copyFontInfo(snapshot, configuration);
    copyLocaleInfo(snapshot, configuration);
    co_return snapshot;
}

void FPForegroundProviders::copyDeviceInfo(FPSnapshot& snapshot)
{
    put(snapshot, agentAppInfo, m_device.getApplicationNameVersionAndArchitecture());
    put(snapshot, appProcStartTime, m_device.getProcessLaunchTime());
    put(snapshot, appDurationStartTime, m_device.getAppDurationStartTime());
    put(snapshot, timestamp, m_device.getTimestamp());
    put(snapshot, timeZone, m_device.getTimeZoneMinutes());
    put(snapshot, timeZoneDSTOffset, m_device.getTimeZoneDSTOffset());
    put(snapshot, screenSize, m_device.getScreenResolution());
    put(snapshot, voiceOver, QAccessible::isActive());
}

void FPForegroundProviders::copyTelephonyInfo(FPSnapshot& snapshot)
{
    snapshot.radioTechnology = m_cellular.radioTechnology();
    put(snapshot, mcc, m_cellular.getMCC());
    put(snapshot, mnc, m_cellular.getMNC());

    const auto call = m_callState.getCallInfo();
    put(snapshot, phoneCallState, qToUnderlying(call.state));
    put(snapshot, phoneCallDirection, qToUnderlying(call.direction));
    put(snapshot, phoneCallType, call.type);
    put(snapshot, phoneCallDuration, call.duration);
    put(snapshot, phoneCallActDur, call.activeDuration);
}

void FPForegroundProviders::copyMediaInfo(FPSnapshot& snapshot)
{
    put(snapshot, rdpConnection, m_device.rdpDetection());
    put(snapshot, rdpConnectionDuration, m_device.getRdpDuration());
    put(snapshot, otherAudioPlaying, m_media->isOtherAudioPlaying());
    put(snapshot, screenshotCounter, m_media->screenshotCount());

    const auto port = m_device.getShareScreenPort();
    put(snapshot, shareScreen, port.has_value());
    if (port) {
        put(snapshot, devicePortId, port->id);
        put(snapshot, devicePortName, port->name);
    }
}

void FPForegroundProviders::copyFontInfo(FPSnapshot& snapshot, const FPConfiguration& configuration)
{
    if (!m_fonts)
        m_fonts.emplace();

    put(snapshot, osFontsNumber, m_fonts->getFontsNumber());
    put(snapshot, osFontsHash, m_fonts->getAllAvaliableFontsAndItsHash());
    put(snapshot, systemFont, m_fonts->getSystemFontName());
    put(snapshot, systemFontSize, m_fonts->getSystemFontSize());
    put(snapshot, smallSystemFontSize, m_fonts->getSmallSystermFontSize());
    put(snapshot, buttonFontSize, m_fonts->getButtonFontSize());
    put(snapshot, labelFontSize, m_fonts->getLabelFontSize());
    if (configuration.fetchFontsList) {
        put(snapshot, fontFamilyNames, m_fonts->getFontFamilyNames());
        put(snapshot, fontNamesForFamilyName, m_fonts->getFontNamesForFamilyName());
    }
}

} // namespace kivo
