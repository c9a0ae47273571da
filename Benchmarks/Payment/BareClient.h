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

/// Asks the bank's control host for something that changes nothing, over a TLS connection of a client of its
/// own that trusts the bank, and waits for the answer.
///
/// The first TLS connection of a process loads the TLS library and readies its certificate parsing, once for
/// the whole process. Whichever side of a comparison ran first in the process would pay that for both, so a
/// comparison that runs both in one process first has this done before it measures either.
void warmTls(const sandbox::Bank& bank);

} // namespace kivo::bench
