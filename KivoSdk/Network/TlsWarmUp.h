#pragma once

namespace kivo {

/// Loads the TLS library on a thread of its own, once a process, so that the first request of the first
/// payment does not load it on the GUI thread. A request that comes before it is done waits for it or does
/// the work itself, since Qt loads the library under a lock of its own.
void warmUpTls();

} // namespace kivo
