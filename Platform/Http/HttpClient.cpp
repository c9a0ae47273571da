#include "Platform/Http/HttpClient.h"

#include "Platform/Async/Wait.h"
#include "Platform/Http/HttpExchange.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QSslConfiguration>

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

} // namespace

HttpClient::HttpClient(QByteArrayList trustAnchors, ServerTrustObserver trustObserver)
    : m_trustAnchors(std::move(trustAnchors))
    , m_trustObserver(std::move(trustObserver))
{
}

HttpClient::~HttpClient()
{
    delete m_manager;
}

Task<HttpResponse> HttpClient::send(HttpRequest request, std::shared_ptr<Scope> scope)
{
    Wait<HttpResponse> wait(scope);
    validate(request);

    const auto tls = tlsConfiguration(request.url);
    HttpExchange exchange(std::move(request), wait.answer(), m_trustObserver);
    exchange.start(manager(), tls, std::move(scope));
    co_return co_await wait;
}

int HttpClient::requestsUnderWay()
{
    return HttpExchange::underWay();
}

QNetworkAccessManager& HttpClient::manager()
{
    if (!m_manager)
        m_manager = new QNetworkAccessManager(ownerOfManagers());
    return *m_manager;
}

QSslConfiguration HttpClient::tlsConfiguration(const QUrl& url)
{
    // The defaults are the host application's to change, so what matters is stated here.
    auto tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (m_trustAnchors.isEmpty())
        return tls;

    if (m_parsedAnchors.isEmpty())
        m_parsedAnchors = QSslCertificate::fromData(m_trustAnchors.join('\n'));
    tls.setCaCertificates(m_parsedAnchors);

    // Naming any authority stops Qt from looking the system's up on demand, and reading them all takes a
    // tenth of a second. A loopback address is spared that, since no public authority vouches for one.
    if (!QHostAddress(url.host()).isLoopback()) {
        static const auto systemAuthorities = QSslConfiguration::systemCaCertificates();
        tls.addCaCertificates(systemAuthorities);
    }
    return tls;
}

} // namespace kivo
