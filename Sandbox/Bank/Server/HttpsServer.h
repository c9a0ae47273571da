#pragma once

#include "Sandbox/Bank/Message.h"
#include "Sandbox/Bank/Server/Certificates.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kivo::sandbox {

/// Serves one loopback port, with a thread for each connection, until it is destroyed. Destruction cuts the
/// open connections and waits only for handlers that are running.
class HttpsServer {
public:
    enum class Protocols { current, tls11Only };
    using Handler = std::function<Answer(const Message&)>;

    HttpsServer(const Identity& identity, Protocols protocols, int port, Handler handler);
    ~HttpsServer();

    std::string url() const;
    /// Each connection accepted from now on waits two round trips of this before its TLS handshake, as TCP's
    /// and TLS's own handshakes would take over a real network. None at first.
    void setRoundTrip(std::chrono::milliseconds roundTrip);
    /// Closes every open connection, as a server does with those that have been idle for long.
    void closeConnections();
    int connections() const;
    /// Of those, the ones whose TLS handshake has finished: the client has sent all that it needed to, and
    /// holds them ready for a request.
    int securedConnections() const;
    /// When the first connection was accepted: when the first byte of a client reached the server.
    std::optional<std::chrono::steady_clock::time_point> firstConnectedAt() const;
    std::size_t bytesReceived() const;

private:
    class Engine;
    std::unique_ptr<Engine> m_engine;
};

} // namespace kivo::sandbox
