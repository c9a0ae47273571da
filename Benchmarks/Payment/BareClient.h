#pragma once

#include "Benchmarks/Payment/Stage.h"

#include <vector>

namespace kivo::bench {

/// Sends recorded requests again, as a plain Qt client that trusts the bank would: no library, no screens.
///
/// Each request leaves as soon as all those that had been answered before it arrived in the record have been
/// answered here, so the order and the overlap are the record's. Returns the time from the first request to
/// the last answer.
Milliseconds replay(const sandbox::Bank& bank, const std::vector<sandbox::ReceivedRequest>& record);

} // namespace kivo::bench
