#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Http/HttpMessage.h"
#include "Platform/Http/ServerTrust.h"
#include "Platform/Http/TransportError.h"

#include <QByteArrayList>
#include <QPointer>

#include <memory>
#include <vector>

class QNetworkAccessManager;
class QSslConfiguration;

namespace kivo {

/// Whose kept-alive connections a client's requests use. Either way no request waits for another: one that
/// finds every kept connection busy gets a new one at once. The requests that nobody waits for have
/// connections of their own, so however many of them a server holds, a request that somebody waits for finds
/// its kept ones free.
enum class ConnectionUse {
    /// The client's own, which go with it.
    own,
    /// Those of the application, which every client of the same trust shares. They outlive the client, so a
    /// client made later finds them open.
    shared,
};

/// Sends HTTPS requests, each at most once, over connections that it keeps alive.
///
/// It speaks TLS 1.2 or newer to servers that the system or an extra anchor vouches for. It follows no
/// redirect, keeps no cookie and caches nothing. Making one is free: the first request loads the TLS stack.
/// Every client of the process is used on the GUI thread, where the connections that they share live.
class HttpClient final {
public:
    /// `trustAnchors` are PEM certificates to trust beside the system's.
    explicit HttpClient(const QByteArrayList& trustAnchors = {}, ServerTrustObserver trustObserver = {},
                        ConnectionUse connectionUse = ConnectionUse::own);
    ~HttpClient();
    Q_DISABLE_COPY_MOVE(HttpClient)

    /// Returns the answer, whatever its status, or throws `TransportError`.
    /// Nothing leaves in an ended scope, and a request under way is aborted when its scope ends.
    /// A request that nobody waits for, made when the GUI thread takes no further turn, leaves on a thread of
    /// its own as one of the application's last words (see `deliverLastWords`), and this throws `Cancelled`.
    Task<HttpResponse> send(HttpRequest request, std::shared_ptr<Scope> scope = Scope::current());

    /// Opens a connection to the host of `url` as a request to it would, and keeps it for the request that is
    /// soon to follow. Nothing is sent, and a failure goes unheard: the request meets it anyway.
    void connectAhead(const QUrl& url);

private:
    QNetworkAccessManager& manager();
    /// One with room for another request that nobody waits for.
    QNetworkAccessManager& unawaitedManager();
    QSslConfiguration tlsConfiguration(const QUrl& url) const;

    /// One text of PEM blocks, which also tells one trust from another.
    QByteArray m_trustAnchors;
    ServerTrustObserver m_trustObserver;
    ConnectionUse m_connectionUse;
    /// The client's own, or the one shared by the clients of its trust, for the requests that somebody waits
    /// for.
    QPointer<QNetworkAccessManager> m_manager;
    /// For the requests that nobody waits for, when the client uses its own connections.
    std::vector<QPointer<QNetworkAccessManager>> m_unawaitedManagers;
};

} // namespace kivo
