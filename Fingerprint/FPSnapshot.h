#pragma once

#include "Fingerprint/FPMetric.h"
#include "Fingerprint/FPValue.h"
#include "Platform/Biometrics/Biometrics.h"
#include "Platform/Device/Telephony.h"

#include <chrono>
#include <map>

namespace kivo {

using FPTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The numbers are those of the report.
enum class FPLocationStatus { authorized = 0, notAuthorized = 1, switchedOff = 2 };

/// The last fix, in degrees and metres. Every value is 0 before the first.
struct FPLocation {
    FPLocationStatus status = FPLocationStatus::notAuthorized;
    double latitude = 0;
    double longitude = 0;
    double altitude = 0;
    double horizontalAccuracy = 0;
    double altitudeAccuracy = 0;
    FPTime timestamp;
};

/// All that a report needs of the GUI thread, copied there so that the report's thread never has to ask.
struct FPSnapshot {
    FPTime now;
    std::map<FPMetric, FPValue> values;
    FPLocation location;
    BiometricStatus biometrics;
    RadioTechnology radioTechnology = RadioTechnology::unknown;
};

} // namespace kivo
