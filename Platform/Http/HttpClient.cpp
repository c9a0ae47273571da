#include "Platform/Http/HttpClient.h"

#include "Platform/Async/Wait.h"
#include "Platform/Http/Courier.h"
#include "Platform/Http/HttpExchange.h"
#include "Platform/Http/LastWords.h"
#include "Platform/Http/NetworkRequest.h"
#include "Platform/Support/ApplicationEnd.h"
#include "Platform/Support/Diagnostics.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThread>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

void validate(const HttpRequest& request)
{
    if (!isHttpsUrl(request.url))
        throw TransportError(TransportError::Code::unsupportedUrl, u"The address is not an https URL."_s);

    for (const auto& [name, value] : request.headers) {
        if (!isSafeInHeader(name) || !isSafeInHeader(value)) {
            throw TransportError(TransportError::Code::invalidRequest,
                                 u"The header %1 holds a control character."_s.arg(name.simplified()));
        }
    }
}

/// The requests of the manager that have not ended, to any host.
qsizetype requestsUnderWay(const QNetworkAccessManager& manager)
{
    const auto replies = manager.findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
    return std::ranges::count_if(replies, [](const QNetworkReply* reply) { return !reply->isFinished(); });
}

/// What the clients of one application share: the managers, whose kept-alive connections serve the next
/// payment too, and what is slow to make for each client.
///
/// A manager's thread must end while Qt's TLS backend is still there, which is before the application's
/// children go, so it all goes with the application's post routines. An application made later in the same
/// process starts afresh.
struct Shared {
    /// Qt reuses a connection for any request to its host, whatever that request trusts, so only clients that
    /// trust alike share a manager.
    struct OfTrust {
        QPointer<QNetworkAccessManager> manager;
        std::vector<QPointer<QNetworkAccessManager>> unawaitedManagers;
        /// Parsing certificates takes the TLS library a millisecond or so, and each payment makes clients
        /// anew.
        std::optional<QList<QSslCertificate>> anchors;
    };

    QObject ownerOfManagers;
    std::map<QByteArray, OfTrust> byTrust;
    std::optional<QList<QSslCertificate>> systemAuthorities;
};

Shared* sharedOfApplication = nullptr;

void closeSharedConnections(EndMoment moment)
{
    if (!sharedOfApplication)
        return;
    if (moment == EndMoment::exit) {
        // Qt's managers, each client's own among them, belong to the thread that made them, which goes on
        // under an exit made on another thread.
        if (sharedOfApplication->ownerOfManagers.thread() != QThread::currentThread()) {
            warnFromAnyThread(u"The process exited on a thread other than the one that sends the requests, "
                              u"so those under way were left to the process and may not reach the server."_s);
            return;
        }
        HttpExchange::abortUnawaitedAtExit();
    }
    // The managers' threads end with them, before the statics of Qt's TLS backend and OpenSSL's cleanup go.
    // A flow whose answer is dropped so goes on only in a turn of the event loop, and none comes at the
    // exit: nothing here reaches the merchant.
    delete std::exchange(sharedOfApplication, nullptr);
}

Shared& shared()
{
    if (!sharedOfApplication) {
        sharedOfApplication = new Shared;
        // Requests that nobody waits for may still wait for a turn to leave.
        expectLastWords();
        setEndStep(EndStep::closeConnections, &closeSharedConnections);
    }
    return *sharedOfApplication;
}

QNetworkAccessManager* makeManager()
{
    auto* manager = new QNetworkAccessManager(&shared().ownerOfManagers);
    // A manager, and the thread that it starts at its first request, may make statics of Qt's network
    // module, and statics made after the exit's hook go before it runs: the hook must find them there when
    // it closes the manager.
    keepFirstAtExit();
    return manager;
}

} // namespace

HttpClient::HttpClient(const QByteArrayList& trustAnchors, ServerTrustObserver trustObserver,
                       ConnectionUse connectionUse)
    : m_trustAnchors(trustAnchors.join('\n'))
    , m_trustObserver(std::move(trustObserver))
    , m_connectionUse(connectionUse)
{
}

HttpClient::~HttpClient()
{
    if (m_connectionUse != ConnectionUse::own)
        return;
    delete m_manager;
    for (const auto& manager : m_unawaitedManagers)
        delete manager;
}

Task<HttpResponse> HttpClient::send(HttpRequest request, std::shared_ptr<Scope> scope)
{
    Wait<HttpResponse> wait(scope);
    validate(request);

    const auto tls = tlsConfiguration(request.url);
    if (!request.isAwaited && takesNoFurtherTurn()) {
        // No turn of the GUI thread is to come in which Qt would send it, or in which an answer could
        // reach anybody.
        if (!scope->hasEnded())
            courier::send(std::move(request), tls);
        throw Cancelled();
    }
    auto& manager = request.isAwaited ? this->manager() : unawaitedManager();
    HttpExchange exchange(std::move(request), wait.answer(), m_trustObserver);
    exchange.start(manager, tls, std::move(scope));
    co_return co_await wait;
}

QNetworkAccessManager& HttpClient::manager()
{
    if (m_connectionUse == ConnectionUse::shared && !m_manager)
        m_manager = shared().byTrust[m_trustAnchors].manager;
    if (!m_manager) {
        m_manager = makeManager();
        if (m_connectionUse == ConnectionUse::shared)
            shared().byTrust[m_trustAnchors].manager = m_manager;
    }
    return *m_manager;
}

QNetworkAccessManager& HttpClient::unawaitedManager()
{
    // A server may hold a request that nobody waits for as long as its time limit, and the connection with
    // it. So these requests go to managers of their own, where they take no connection that a payment's
    // request would find open. Qt queues a request behind the busy connections of its manager, so each of
    // these managers takes only as many at once as it opens, and one more joins when all are full. A payment
    // never has that many under way to one host, and its requests end with it, so one manager serves it.
    auto& managers = m_connectionUse == ConnectionUse::shared
                         ? shared().byTrust[m_trustAnchors].unawaitedManagers
                         : m_unawaitedManagers;
    for (const auto& manager : managers) {
        if (manager && requestsUnderWay(*manager) < connectionsOfAManager)
            return *manager;
    }
    return *managers.emplace_back(makeManager());
}

QSslConfiguration HttpClient::tlsConfiguration(const QUrl& url) const
{
    // The defaults are the host application's to change, so what matters is stated here.
    auto tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (m_trustAnchors.isEmpty())
        return tls;

    auto& anchors = shared().byTrust[m_trustAnchors].anchors;
    if (!anchors)
        anchors = QSslCertificate::fromData(m_trustAnchors);
    tls.setCaCertificates(*anchors);

    // Naming any authority stops Qt from looking the system's up on demand, and reading them all takes a
    // tenth of a second. A loopback address is spared that, since no public authority vouches for one.
    if (!QHostAddress(url.host()).isLoopback()) {
        auto& systemAuthorities = shared().systemAuthorities;
        if (!systemAuthorities)
            systemAuthorities = QSslConfiguration::systemCaCertificates();
        tls.addCaCertificates(*systemAuthorities);
    }
    return tls;
}

void HttpClient::connectAhead(const QUrl& url)
{
    if (!isHttpsUrl(url))
        return;
    // Qt keys its kept connections by scheme, host and port alone, and a connection keeps the TLS
    // configuration of the request that opened it. So this one is opened with the configuration that a
    // request to the URL gets, and such a request takes it.
    auto& manager = this->manager();
    manager.connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(443)), tlsConfiguration(url));
    // Qt leaves the reply of a connection opened ahead with the manager, which may live as long as the
    // application.
    const auto& children = manager.children();
    if (auto* opening = children.isEmpty() ? nullptr : qobject_cast<QNetworkReply*>(children.last())) {
        if (opening->isFinished())
            opening->deleteLater();
        else
            QObject::connect(opening, &QNetworkReply::finished, opening, &QObject::deleteLater);
    }
}

} // namespace kivo
