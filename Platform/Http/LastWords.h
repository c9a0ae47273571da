#pragma once

#include "Platform/Http/HttpMessage.h"

#include <QSslConfiguration>

#include <chrono>

namespace kivo {

/// How long an application's end waits for its last words: a quit that takes longer looks hung.
inline constexpr std::chrono::milliseconds lastWordsBound = std::chrono::seconds(2);

/// Sends a request that nobody waits for while the GUI thread takes no further turn, in which Qt would
/// send it: on a thread and a connection of its own, at most once and with the rules of `HttpClient`, and
/// trusting as `tls` says. Nobody learns how it went, and the log tells of one that failed or was refused.
/// GUI thread only.
void sendAsLastWords(HttpRequest request, QSslConfiguration tls);

/// Waits until the last words have been delivered, at most `bound`, and aborts what a server still holds
/// then, so that no request outlives Qt's TLS backend. The end of the application calls it after all that
/// has last words has spoken; it returns at once when there are none, and also runs by itself at the
/// application's destruction and at the process's exit. Words sent later are carried anew. GUI thread only.
void deliverLastWords(std::chrono::milliseconds bound = lastWordsBound);

} // namespace kivo
