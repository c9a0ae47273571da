#include "Fingerprint/Foreground/FPDeviceProvider.h"

#include "Fingerprint/FPValue.h"
#include "Platform/Bundle/Bundle.h"
#include "VardoCore/VDIdentifier.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

QDateTime localTime()
{
    return Clock::instance().currentDateTime().toLocalTime();
}

QString minutesText(int seconds)
{
    return QString::number(seconds / 60);
}

/// When the screen capture that is going on was first seen. A payment makes a collector of its own, and the
/// next payment's must go on counting the same capture. Only the GUI thread touches it.
std::optional<Clock::Duration>& captureStart()
{
    static std::optional<Clock::Duration> start;
    return start;
}

} // namespace

FPDeviceProvider::FPDeviceProvider(const FPSources& sources)
    : m_media(sources.media)
    , m_adTracking(sources.adTracking)
    , m_applicationInfo(
          u"%1 %2 %3"_s.arg(Bundle::main().infoText(u"CFBundleName"_s).value_or(Bundle::noInfo()),
                            Bundle::appVersion(), sources.system.machineName()))
    , m_sdkInitTime(localTime())
{
    if (const auto start = sources.system.processStartUptime())
        m_processAgeAtInit = sources.system.uptime() - *start;
}

std::optional<QString> FPDeviceProvider::getProcessLaunchTime() const
{
    if (!m_processAgeAtInit)
        return std::nullopt;
    const auto age = std::chrono::round<std::chrono::milliseconds>(*m_processAgeAtInit);
    return m_sdkInitTime.addMSecs(-age.count()).toString(u"yyyy-MM-dd'T'HH:mm:ss.zzz'Z'");
}

std::optional<QString> FPDeviceProvider::getAppDurationStartTime() const
{
    if (!m_processAgeAtInit)
        return std::nullopt;
    return QString::number(m_processAgeAtInit->count(), 'f', 3);
}

QString FPDeviceProvider::getTimestamp() const
{
    return localTime().toString(u"yyyy-MM-dd'T'HH:mm:ss'Z'");
}

QString FPDeviceProvider::getTimeZoneMinutes() const
{
    return minutesText(localTime().offsetFromUtc());
}

QString FPDeviceProvider::getTimeZoneDSTOffset() const
{
    // Loading the zone's rules takes a while, and in winter the answer is known without them.
    const auto now = localTime();
    return minutesText(now.isDaylightTime() ? QTimeZone::systemTimeZone().daylightTimeOffset(now) : 0);
}

std::optional<QString> FPDeviceProvider::getScreenResolution() const
{
    const auto* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return u"%1 x %2"_s.arg(screen->size().width()).arg(screen->size().height());
}

QString FPDeviceProvider::rdpDetection() const
{
    return m_media->isScreenCaptured() ? u"1"_s : u"0"_s;
}

qint64 FPDeviceProvider::getRdpDuration()
{
    auto& start = captureStart();
    if (!m_media->isScreenCaptured()) {
        start.reset();
        return 0;
    }

    const auto now = Clock::instance().now();
    start = start.value_or(now);
    return std::chrono::duration_cast<std::chrono::seconds>(now - *start).count();
}

std::optional<AudioOutput> FPDeviceProvider::getShareScreenPort() const
{
    for (const auto& output : m_media->audioOutputs()) {
        if (output.kind == AudioOutput::Kind::wirelessReceiver)
            return output;
    }
    return std::nullopt;
}

QString FPDeviceProvider::getAdvId() const
{
    const auto permission = m_adTracking->requestPermission();
    if (!permission)
        return FPNotAvailable;

    switch (*permission) {
    case AdTracking::Permission::notDetermined:
        return u"NotDetermined"_s;
    case AdTracking::Permission::restricted:
        return u"Restricted"_s;
    case AdTracking::Permission::denied:
        return u"Denied"_s;
    case AdTracking::Permission::authorized:
        break;
    }
    return identifierText(m_adTracking->advertisingIdentifier());
}

} // namespace kivo
