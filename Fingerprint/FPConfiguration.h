#pragma once

#include "Fingerprint/FPExternalParameter.h"
#include "Fingerprint/FPMetric.h"
#include "Fingerprint/FPMetricPatch.h"

#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace kivo {

/// What the host says of the way it authenticates its user.
struct FPAuthenticationContext {
    bool hasApplicationPassword = false;
};

/// Each report is built from a copy, so a change reaches the next one.
struct FPConfiguration {
    /// How long a stored location may stand in for a fresh one.
    std::chrono::milliseconds cachingTime{};
    bool useRSAAppkey = false;
    /// Shared with whoever verifies "LocationHash". The collector has no key of its own.
    QString keyForHMACHash;
    bool useAdvertiserID = false;
    bool fetchFontsList = false;
    bool fetchLocaleIdentifiersList = false;
    std::map<FPMetric, std::shared_ptr<const FPMetricPatch>> metricPatches;
    std::vector<std::shared_ptr<const FPExternalParameter>> externalParameters;
    std::optional<FPAuthenticationContext> localAuthenticationContext;
    /// A metric that yields nothing is written as null.
    bool allFieldsRequired = false;
};

} // namespace kivo
