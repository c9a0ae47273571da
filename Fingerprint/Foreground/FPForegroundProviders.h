#pragma once

#include "Fingerprint/FPConfiguration.h"
#include "Fingerprint/FPSnapshot.h"
#include "Fingerprint/Foreground/FPCallStateProvider.h"
#include "Fingerprint/Foreground/FPCellularInfoProvider.h"
#include "Fingerprint/Foreground/FPDeviceProvider.h"
#include "Fingerprint/Foreground/FPFontInfoProvider.h"
#include "Fingerprint/Foreground/FPGPSLocationHelper.h"
#include "Platform/Async/Task.h"

namespace kivo {

/// The half of the collector that lives on the GUI thread. Nothing in it blocks.
class FPForegroundProviders final {
public:
    explicit FPForegroundProviders(const FPSources& sources);

    /// What may ask the user or another program is read only when `metrics` call for it.
    Task<FPSnapshot> takeSnapshot(std::vector<FPMetric> metrics, FPConfiguration configuration);

private:
    void copyDeviceInfo(FPSnapshot& snapshot);
    void copyTelephonyInfo(FPSnapshot& snapshot);
    void copyMediaInfo(FPSnapshot& snapshot);
    void copyFontInfo(FPSnapshot& snapshot, const FPConfiguration& configuration);

    std::shared_ptr<MediaState> m_media;
    FPDeviceProvider m_device;
    FPCellularInfoProvider m_cellular;
    FPCallStateProvider m_callState;
    FPGPSLocationHelper m_location;
    /// Made for the first report.
    std::optional<FPFontInfoProvider> m_fonts;
};

} // namespace kivo
