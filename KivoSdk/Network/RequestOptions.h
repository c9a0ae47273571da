#pragma once

#include <vector>

namespace kivo {

enum class HostKind { gateway, ip, idService };

/// Where a target goes, how often it is tried and whether anybody waits for its answer.
struct RequestOptions {
    /// Only an attempt that got no answer is repeated. 0 means one attempt too.
    int maxAttempts = 1;
    /// Codes of `TransportError` or `EncoderError` after which no attempt follows. A time-out never counts.
    std::vector<int> excludedCodes;
    HostKind host = HostKind::gateway;
    /// False for a report, which goes over connections of its own: see `HttpRequest::isAwaited`.
    bool isAwaited = true;
};

} // namespace kivo
