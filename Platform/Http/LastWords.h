#pragma once

#include <chrono>

namespace kivo {

/// How long an application's end waits for its last words: a quit that takes longer looks hung.
inline constexpr std::chrono::milliseconds lastWordsBound = std::chrono::seconds(2);

/// Delivers the requests that nobody waits for and that no turn of the GUI thread will send any more: those
/// made from now on until the event loop turns again (see `HttpClient::send`), and those handed to Qt
/// earlier that have not left. It waits at most `bound`, and aborts what a server still holds then, so that
/// no request outlives Qt's TLS backend. Nobody learns how they went, and the log tells of those that failed
/// or were refused.
///
/// The end of the application calls it after all that has last words has spoken; it returns at once when
/// there are none. GUI thread only.
void deliverLastWords(std::chrono::milliseconds bound = lastWordsBound);

/// Has the application's end and the process's exit deliver the last words. Called whenever there may be
/// some.
void expectLastWords();

} // namespace kivo
