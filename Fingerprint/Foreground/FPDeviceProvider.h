#pragma once

#include "Fingerprint/FPSources.h"
#include "Platform/Time/Clock.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace kivo {

/// The host, the time and the screen. Times are local although they end in "Z": the verifier reads them so.
class FPDeviceProvider final {
public:
    explicit FPDeviceProvider(const FPSources& sources);

    QString getApplicationNameVersionAndArchitecture() const { return m_applicationInfo; }
    std::optional<QString> getProcessLaunchTime() const;

    /// The seconds from the start of the process until the collector was made.
    std::optional<QString> getAppDurationStartTime() const;

    QString getTimestamp() const;
    QString getTimeZoneMinutes() const;
    QString getTimeZoneDSTOffset() const;
    std::optional<QString> getScreenResolution() const;

    QString rdpDetection() const;

    /// The seconds since a report of this process first saw the screen capture that is going on, or 0.
    qint64 getRdpDuration();

    /// The receiver to which the screen and the sound are being sent.
    std::optional<AudioOutput> getShareScreenPort() const;

    /// The identifier, or why there is none. It may ask the user.
    QString getAdvId() const;

private:
    std::shared_ptr<MediaState> m_media;
    std::shared_ptr<AdTracking> m_adTracking;
    QString m_applicationInfo;
    QDateTime m_sdkInitTime;
    std::optional<SystemInfo::Seconds> m_processAgeAtInit;
};

} // namespace kivo
