#pragma once

#include "KivoSdk/Resources/Settings.h"
#include "Platform/Http/HttpClient.h"
#include "Platform/Http/ServerTrust.h"

namespace kivo {

/// Writes down what became of a server's certificates, for a request or a web page alike.
void logServerTrust(const ServerTrust& trust);

QByteArrayList trustAnchorsOf(const Settings& settings);

/// A client that trusts the system's authorities and the anchors of the settings, and logs each decision.
HttpClient makeHttpClient(const Settings& settings, ConnectionUse connectionUse = ConnectionUse::own);

} // namespace kivo
