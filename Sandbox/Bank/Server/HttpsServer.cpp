/*
 * Serves HTTPS on the loopback address and can spoil its answers on demand. An acceptor thread
 * gives each connection a thread of its own, which does the handshake and then handles one request
 * after another. The handler sees a Message and returns an Answer, whose delivery decides whether
 * the client gets it whole, in part, without end or not at all. The connection list has a mutex
 * and the counters are atomic, because callers read them while those threads run.
 */
#include "Sandbox/Bank/Server/HttpsServer.h"

#include "Sandbox/Bank/Server/Text.h"

#include <httplib.h>

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

namespace kivo::sandbox {
namespace {

constexpr auto loopback = "127.0.0.1";
// In bytes, 1 MiB; it limits a request's body.
constexpr std::size_t largestRequest = 1 << 20;
constexpr std::size_t endlessChunk = 1 << 16;

// Lets httplib read and write through an OpenSSL connection. It owns neither the connection nor
// the counter, so both must outlive it.
class TlsStream final : public httplib::Stream {
public:
    TlsStream(SSL* tls, std::atomic<std::size_t>& bytesReceived)
        : m_tls(tls)
        , m_bytesReceived(bytesReceived)
    {
    }

    ssize_t read(char* data, size_t size) override
    {
        const auto count = SSL_read(m_tls, data, static_cast<int>(size));
        // SSL_read reports failure with zero or less, and a negative count would wrap around in
        // the unsigned sum. What is counted are decrypted bytes, not those on the wire.
        m_bytesReceived += static_cast<std::size_t>(std::max(count, 0));
        return count;
    }

    ssize_t write(const char* data, size_t size) override
    {
        const auto count = SSL_write(m_tls, data, static_cast<int>(size));
        return count > 0 ? count : -1;
    }

    // Always ready, because the read itself blocks. Polling the socket could miss data that
    // OpenSSL has already decrypted and buffered.
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return SSL_get_fd(m_tls); }

private:
    SSL* m_tls;
    std::atomic<std::size_t>& m_bytesReceived;
};

Message toMessage(const httplib::Request& request)
{
    Message message{.method = request.method, .path = request.path, .body = request.body};
    message.parameters.insert(request.params.begin(), request.params.end());
    // Names are stored in lower case, so lookups must use lower case too.
    for (const auto& [name, value] : request.headers) {
        // httplib passes the two ends of the connection on as if they were headers.
        if (!name.starts_with("REMOTE_") && !name.starts_with("LOCAL_"))
            message.headers.emplace(lowerCase(name), value);
    }
    return message;
}

void deliver(const Answer& answer, const httplib::Request& request, httplib::Response& response)
{
    response.status = answer.status;
    response.headers.insert(answer.headers.begin(), answer.headers.end());

    switch (answer.delivery) {
    case Answer::Delivery::whole:
        response.set_content(answer.body, answer.contentType);
        break;
    case Answer::Delivery::cutShort:
        // Announces the full length but sends half: of 100 bytes, 50 arrive before the provider
        // gives up. An empty body is announced as one byte, so that it falls short as well.
        response.set_content_provider(std::max<std::size_t>(answer.body.size(), 1), answer.contentType,
                                      [body = answer.body](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
        break;
    case Answer::Delivery::endless:
        // Ends only when a write fails, that is, once the connection is gone.
        response.set_chunked_content_provider(
            answer.contentType, [blanks = std::string(endlessChunk, ' ')](size_t, httplib::DataSink& sink) {
                return sink.write(blanks.data(), blanks.size());
            });
        break;
    case Answer::Delivery::dropped:
        // Only shuts the socket down, so whatever httplib still writes fails. Closing it is left
        // to the Connection that owns it.
        shutdown(SSL_get_fd(request.ssl), SHUT_RDWR);
        break;
    }
}

} // namespace

/// httplib reads and writes the messages. The connections are ours, because its own loop can neither drop
/// one on demand nor stop while a client keeps one open.
class HttpsServer::Engine final : private httplib::Server {
public:
    Engine(const Identity& identity, Protocols protocols, int wantedPort, const HttpsServer::Handler& handler)
        : m_context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free)
    {
        if (protocols == Protocols::tls11Only) {
            // OpenSSL's default security level rules TLS 1.1 out, whatever versions are set below.
            SSL_CTX_set_security_level(m_context.get(), 0);
            SSL_CTX_set_min_proto_version(m_context.get(), TLS1_1_VERSION);
            SSL_CTX_set_max_proto_version(m_context.get(), TLS1_1_VERSION);
        }
        SSL_CTX_use_certificate(m_context.get(), identity.certificate.get());
        SSL_CTX_use_PrivateKey(m_context.get(), identity.key.get());

        // Holds its own copy of the handler, since the referenced one may be gone once the
        // constructor returns.
        const auto answer = [handler](const httplib::Request& request, httplib::Response& response) {
            deliver(handler(toMessage(request)), request, response);
        };
        Get(".*", answer);
        Post(".*", answer);
        set_payload_max_length(largestRequest);
        // These two are only announced to clients: no connection is ever closed for its age.
        set_keep_alive_timeout(3600);
        set_keep_alive_max_count(100'000);

        // Listens before the thread starts, so the port is known and clients can connect as soon
        // as the constructor returns. If it throws, there is no thread to join.
        listenOn(wantedPort);
        m_acceptor = std::thread([this] { acceptConnections(); });
    }

    ~Engine() override
    {
        // The order matters. The shutdown wakes the acceptor, and after its join no connection can
        // be added. Closing the connections then ends their blocked reads, and clearing the list
        // joins their threads. This waits for handlers that are still running, so one held up
        // elsewhere must be let go first.
        shutdown(svr_sock_, SHUT_RDWR);
        m_acceptor.join();
        closeConnections();
        m_connections.clear();
        close(svr_sock_);
    }

    void closeConnections()
    {
        // Wakes the threads but leaves the entries in the list; their owner joins and removes them
        // later. New connections are still accepted.
        const std::scoped_lock lock(m_connectionsMutex);
        for (const auto& connection : m_connections)
            shutdown(connection.socket, SHUT_RDWR);
    }

    int port = 0;
    std::atomic<int> connections = 0;
    std::atomic<int> securedConnections = 0;

    std::optional<std::chrono::steady_clock::time_point> firstConnection()
    {
        const std::scoped_lock lock(m_connectionsMutex);
        return m_firstConnectedAt;
    }
    std::atomic<std::chrono::milliseconds> roundTrip{};
    std::atomic<std::size_t> bytesReceived = 0;

private:
    /// The socket is closed only after its thread has ended, so its number is never reused too early.
    struct Connection {
        ~Connection()
        {
            // Must not run on the connection's own thread, which cannot join itself.
            thread.join();
            close(socket);
        }

        int socket = -1;
        std::atomic<bool> hasEnded = false;
        std::thread thread;
    };

    void listenOn(int wantedPort)
    {
        // httplib's default would let a second bank share a port that is taken.
        set_socket_options([](socket_t socket) {
            // Allows a port whose old connections are still winding down, but not one with a live
            // listener.
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        set_tcp_nodelay(true);
        // Zero asks the system for a free port. If a wanted port is taken, the port stays 0 and
        // the check below throws.
        if (wantedPort == 0)
            port = bind_to_any_port(loopback);
        else if (bind_to_port(loopback, wantedPort))
            port = wantedPort;
        if (port <= 0)
            throw std::runtime_error("Cannot listen on port " + std::to_string(wantedPort));
        // With httplib's backlog of five, a burst of picture requests would wait a second for a retry.
        ::listen(svr_sock_, SOMAXCONN);
    }

    void acceptConnections()
    {
        while (true) {
            // The flag keeps the socket out of child processes, which would otherwise hold the
            // connection open.
            const int socket = accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC);
            // These errors concern a single attempt. Any other, such as the one after the
            // destructor's shutdown, ends the loop.
            if (socket < 0 && (errno == EINTR || errno == ECONNABORTED))
                continue;
            if (socket < 0)
                return;

            // Counted before the handshake, so the gap to securedConnections shows handshakes that
            // failed or are still under way.
            ++connections;
            const std::scoped_lock lock(m_connectionsMutex);
            if (!m_firstConnectedAt)
                m_firstConnectedAt = std::chrono::steady_clock::now();
            // Ended connections are cleared away at the next accept. Their threads have nothing
            // left to do, so the joins hardly hold up the acceptor.
            m_connections.remove_if([](const Connection& connection) { return connection.hasEnded.load(); });
            // The thread keeps a reference to its entry, which a list leaves in place while others
            // come and go.
            auto& connection = m_connections.emplace_back();
            connection.socket = socket;
            connection.thread = std::thread([this, &connection] {
                converse(connection.socket);
                // Tells the client at once that the connection is over; the socket itself may stay
                // open until the next accept.
                shutdown(connection.socket, SHUT_RDWR);
                connection.hasEnded = true;
            });
        }
    }

    void converse(int socket)
    {
        // On the connection's own thread, so that connections opened side by side wait side by side.
        std::this_thread::sleep_for(2 * roundTrip.load());
        const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(m_context.get()), SSL_free);
        // Freeing the SSL object does not close a socket that was set this way, so Connection can
        // close it.
        SSL_set_fd(tls.get(), socket);
        if (SSL_accept(tls.get()) != 1)
            return;
        ++securedConnections;

        // Runs for each request before its handler, which gives deliver the connection to shut
        // down for a dropped answer.
        const auto prepare = [&](httplib::Request& request) {
            request.ssl = tls.get();
            // Answers stay uncompressed, so that a fault's bytes are the bytes on the wire.
            request.headers.erase("Accept-Encoding");
        };
        TlsStream stream(tls.get(), bytesReceived);
        bool isClosed = false;
        // Each call handles one request. The loop ends when none can be read or either side asks
        // to close.
        while (process_request(stream, false, isClosed, prepare) && !isClosed) {
        }
    }

    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> m_context;
    std::mutex m_connectionsMutex;
    /// Guarded by the mutex.
    std::optional<std::chrono::steady_clock::time_point> m_firstConnectedAt;
    std::list<Connection> m_connections;
    std::thread m_acceptor;
};

HttpsServer::HttpsServer(const Identity& identity, Protocols protocols, int port, Handler handler)
    : m_engine(std::make_unique<Engine>(identity, protocols, port, handler))
{
}

HttpsServer::~HttpsServer() = default;

std::string HttpsServer::url() const
{
    // Names the port in use, also when the system chose it.
    return std::string("https://") + loopback + ':' + std::to_string(m_engine->port);
}

void HttpsServer::setRoundTrip(std::chrono::milliseconds roundTrip)
{
    // Affects only connections whose wait has not begun: at 50 ms, each then waits 100 ms before
    // its TLS handshake.
    m_engine->roundTrip = roundTrip;
}

void HttpsServer::closeConnections()
{
    m_engine->closeConnections();
}

int HttpsServer::connections() const
{
    return m_engine->connections;
}

int HttpsServer::securedConnections() const
{
    return m_engine->securedConnections;
}

std::optional<std::chrono::steady_clock::time_point> HttpsServer::firstConnectedAt() const
{
    return m_engine->firstConnection();
}

std::size_t HttpsServer::bytesReceived() const
{
    return m_engine->bytesReceived;
}

} // namespace kivo::sandbox
