#pragma once

#include "Platform/Http/HttpClient.h"
#include "Platform/Http/ServerTrust.h"

namespace kivo {

/// It changes only what is logged. A chain that the system rejects is refused either way.
enum class Pinning { enabled, disabled };

/// Writes down what became of a server's certificates, for a request or a web page alike.
void logServerTrust(const ServerTrust& trust, Pinning pinning = Pinning::enabled);

/// A client that trusts the system's authorities and the anchors of the settings, and logs each decision.
HttpClient makeHttpClient(Pinning pinning = Pinning::enabled);

} // namespace kivo
