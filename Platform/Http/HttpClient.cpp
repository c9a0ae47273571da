#include "Platform/Http/HttpClient.h"

#include "Platform/Async/Wait.h"
#include "Platform/Http/HostLane.h"
#include "Platform/Http/HttpExchange.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <QSslConfiguration>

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

/// A client may live until exit, but a manager's thread must end while Qt's TLS backend is still there. That
/// goes before the application's children do.
QObject* ownerOfManagers()
{
    static QObject* owner = nullptr;
    if (!owner) {
        owner = new QObject;
        qAddPostRoutine([] { delete std::exchange(owner, nullptr); });
    }
    return owner;
}

/// Qt reuses a connection for any request to its host, whatever that request trusts, so only clients that
/// trust alike share one.
struct SharedConnections {
    QPointer<QNetworkAccessManager> manager;
    std::map<QString, std::shared_ptr<HostLane>> lanes;
    /// Parsing certificates takes the TLS library a millisecond or so, and each payment makes clients anew.
    std::optional<QList<QSslCertificate>> anchors;
};

SharedConnections& sharedConnections(const QByteArray& trustAnchors)
{
    static std::map<QByteArray, SharedConnections> byTrust;
    return byTrust[trustAnchors];
}

QString originOf(const QUrl& url)
{
    return url.host() + u':' + QString::number(url.port(443));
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
    if (m_connectionUse == ConnectionUse::parallel)
        delete m_manager;
}

Task<HttpResponse> HttpClient::send(HttpRequest request, std::shared_ptr<Scope> scope)
{
    Wait<HttpResponse> wait(scope);
    validate(request);

    const auto tls = tlsConfiguration(request.url);
    // The client may be gone by the time that the lane is free, so nothing of it is used after the wait.
    const QPointer manager = &this->manager();
    auto observer = m_trustObserver;
    HostLane::Turn turn;
    if (m_connectionUse == ConnectionUse::sharedInTurn) {
        auto& lane = sharedConnections(m_trustAnchors).lanes[originOf(request.url)];
        if (!lane)
            lane = std::make_shared<HostLane>();
        turn = co_await lane->take(scope);
    }
    if (!manager)
        throw Cancelled();

    HttpExchange exchange(std::move(request), wait.answer(), std::move(observer));
    exchange.start(*manager, tls, std::move(scope));
    co_return co_await wait;
}

QNetworkAccessManager& HttpClient::manager()
{
    if (m_connectionUse == ConnectionUse::sharedInTurn && !m_manager)
        m_manager = sharedConnections(m_trustAnchors).manager;
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(ownerOfManagers());
        if (m_connectionUse == ConnectionUse::sharedInTurn)
            sharedConnections(m_trustAnchors).manager = m_manager;
    }
    return *m_manager;
}

QSslConfiguration HttpClient::tlsConfiguration(const QUrl& url) const
{
    // The defaults are the host application's to change, so what matters is stated here.
    auto tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (m_trustAnchors.isEmpty())
        return tls;

    auto& anchors = sharedConnections(m_trustAnchors).anchors;
    if (!anchors)
        anchors = QSslCertificate::fromData(m_trustAnchors);
    tls.setCaCertificates(*anchors);

    // Naming any authority stops Qt from looking the system's up on demand, and reading them all takes a
    // tenth of a second. A loopback address is spared that, since no public authority vouches for one.
    if (!QHostAddress(url.host()).isLoopback()) {
        static const auto systemAuthorities = QSslConfiguration::systemCaCertificates();
        tls.addCaCertificates(systemAuthorities);
    }
    return tls;
}

} // namespace kivo
