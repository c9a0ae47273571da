#pragma once

#include "Platform/Http/HttpMessage.h"

#include <QSslConfiguration>

#include <chrono>

namespace kivo::courier {

/// Sends a request that nobody waits for on a thread of its own, at most once and with the rules of
/// `HttpClient`, trusting as `tls` says, over a connection that only requests trusting alike share: the GUI
/// thread takes no further turn in which Qt would send it. Nobody learns how it went, and the log tells of
/// one that failed or was refused. GUI thread only.
void send(HttpRequest request, QSslConfiguration tls);

/// Waits until what was sent has been delivered, at most `bound`, then aborts what a server still holds
/// and joins the thread. It returns at once when nothing was sent, and also runs by itself at the
/// application's destruction and at the process's exit. What is sent later is carried anew. GUI thread only.
void finish(std::chrono::milliseconds bound);

} // namespace kivo::courier
