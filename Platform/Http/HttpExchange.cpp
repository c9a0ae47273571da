#include "Platform/Http/HttpExchange.h"

#include "Platform/Connectivity/Connectivity.h"
#include "Platform/Http/Courier.h"
#include "Platform/Http/NetworkRequest.h"
#include "Platform/Http/SingleUseBody.h"
#include "Platform/Support/Diagnostics.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QSslConfiguration>
#include <QSslError>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

using Code = TransportError::Code;

constexpr qint64 readBufferSize = 256 * 1024;

/// The exchanges under way of requests that nobody waits for. GUI thread only.
std::vector<HttpExchange*>& unawaitedExchanges()
{
    // Never destroyed: a flow that holds an exchange may be destroyed in the process's exit.
    static auto& exchanges = *new std::vector<HttpExchange*>;
    return exchanges;
}

Code certificateFailure(QSslError::SslError error)
{
    switch (error) {
    case QSslError::CertificateExpired:
        return Code::serverCertificateHasBadDate;
    case QSslError::CertificateNotYetValid:
        return Code::serverCertificateNotYetValid;
    case QSslError::SelfSignedCertificateInChain:
        return Code::serverCertificateHasUnknownRoot;
    default:
        return Code::serverCertificateUntrusted;
    }
}

/// Qt reports a status outside 2xx as an error too. That is an answer, so it gives no value here.
std::optional<TransportError> transportFailure(QNetworkReply::NetworkError error, int statusCode)
{
    switch (error) {
    case QNetworkReply::HostNotFoundError:
        if (!connectivity::isConnected())
            return TransportError(Code::notConnectedToInternet, u"There is no network."_s);
        return TransportError(Code::cannotFindHost, u"The host was not found."_s);
    case QNetworkReply::ConnectionRefusedError:
        return TransportError(Code::cannotConnectToHost, u"The host refused the connection."_s);
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::OperationCanceledError:
        return TransportError(Code::networkConnectionLost, u"The connection was lost."_s);
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return TransportError(Code::notConnectedToInternet, u"The network cannot be reached."_s);
    case QNetworkReply::TimeoutError:
        return TransportError(Code::timedOut, u"The connection timed out."_s);
    case QNetworkReply::SslHandshakeFailedError:
        return TransportError(Code::secureConnectionFailed, u"No secure connection could be made."_s);
    case QNetworkReply::ProtocolFailure:
        return TransportError(Code::badServerResponse, u"The answer is not HTTP."_s);
    default:
        if (statusCode >= 400 || (statusCode > 0 && error == QNetworkReply::NoError))
            return std::nullopt;
        return TransportError(Code::unknown, u"The request failed with network error %1."_s.arg(int(error)));
    }
}

} // namespace

HttpExchange::HttpExchange(HttpRequest request, Answer<HttpResponse> answer,
                           ServerTrustObserver trustObserver)
    : m_request(std::move(request))
    , m_answer(std::move(answer))
    , m_trustObserver(std::move(trustObserver))
{
}

HttpExchange::~HttpExchange()
{
    close();
}

void HttpExchange::start(QNetworkAccessManager& manager, const QSslConfiguration& tls,
                         std::shared_ptr<Scope> scope)
{
    m_tls = tls;
    // A request without a body gets an empty one, since that is all that keeps Qt from repeating it.
    m_body = new SingleUseBody(m_request.body.value_or(QByteArray()), std::move(scope));
    m_reply = manager.sendCustomRequest(networkRequest(m_request, tls), rawValue(m_request.method).toLatin1(),
                                        m_body);
    m_body->setParent(m_reply);
    m_reply->setReadBufferSize(readBufferSize);

    connect(m_reply, &QNetworkReply::encrypted, this, [this] { reportTrust(/*isTrusted=*/true); });
    connect(m_reply, &QNetworkReply::sslErrors, this, &HttpExchange::refuseCertificate);
    connect(m_reply, &QNetworkReply::requestSent, this, [this] { m_wasSent = true; });
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpExchange::checkHead);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpExchange::receive);
    connect(m_reply, &QNetworkReply::finished, this, &HttpExchange::finish);
    // The client or the application has gone. Dropping the answer unwinds the flow.
    connect(m_reply, &QObject::destroyed, this, [this] {
        m_deadline.stop();
        m_answer = {};
    });

    m_deadline.start(m_request.timeout, [this] { fail({Code::timedOut, u"The request timed out."_s}); });
    if (!m_request.isAwaited)
        unawaitedExchanges().push_back(this);

    // Qt hands the request to its own thread only in the next turn of this thread's event loop, which may
    // be milliseconds away when the caller has more to do: the road to the cards is 10 ms longer that way.
    // The price is that the host's event filters see the hand-over inside this call.
    QCoreApplication::sendPostedEvents(m_reply, QEvent::MetaCall);
}

void HttpExchange::reportTrust(bool isTrusted) const
{
    if (!m_trustObserver)
        return;
    ServerTrust trust{.isTrusted = isTrusted};
    for (const auto& certificate : m_reply->sslConfiguration().peerCertificateChain())
        trust.subjects.append(certificate.subjectDisplayName());
    m_trustObserver(trust);
}

void HttpExchange::refuseCertificate(const QList<QSslError>& errors)
{
    // Qt ends the handshake unless told to ignore the errors, and nothing here ever does.
    const auto first = errors.value(0);
    m_certificateError.emplace(certificateFailure(first.error()), first.errorString());
    reportTrust(/*isTrusted=*/false);
}

void HttpExchange::checkHead()
{
    // A head with more fields than Qt reads comes out as a status with no field at all. Qt then knows
    // neither the length nor the end of the body, and waits for a close that a kept-alive connection never
    // makes. An answer that really has no field fails as well, since the two look the same here, and a
    // server that wants its answer understood sends at least its length.
    const bool hasStatus = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (hasStatus && m_reply->rawHeaderPairs().isEmpty())
        fail({Code::badServerResponse, u"The head of the answer could not be read."_s});
}

void HttpExchange::receive()
{
    while (m_reply && m_reply->isOpen()) {
        const auto chunk = m_reply->read(readBufferSize);
        if (chunk.isEmpty())
            return;
        m_received += chunk;
        if (m_received.size() > m_request.maximumAnswerSize)
            fail({Code::answerTooLarge, u"The answer is too large."_s});
    }
}

void HttpExchange::finish()
{
    receive();
    if (!m_reply)
        return;

    const int statusCode = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (const auto failure = transportFailure(m_reply->error(), statusCode))
        return fail(m_certificateError.value_or(*failure));

    HttpResponse response{.url = m_request.url, .statusCode = statusCode, .body = std::move(m_received)};
    for (const auto& [name, value] : m_reply->rawHeaderPairs())
        response.headers.emplace(QString::fromUtf8(name), QString::fromUtf8(value));
    close();
    m_answer(std::move(response));
}

void HttpExchange::fail(TransportError error)
{
    error.mayHaveReachedServer = mayHaveReachedServer(error.code);
    close();
    m_answer.fail(std::move(error));
}

bool HttpExchange::hasBody() const
{
    return m_request.body && !m_request.body->isEmpty();
}

bool HttpExchange::mayHaveReachedServer(Code failure) const
{
    // Qt fetches the body on this thread, and only once it has a secure connection. So for a request with a
    // body the answer is exact, whatever Qt's own thread is doing at this moment.
    if (hasBody())
        return !m_body->isHeldBack();

    const bool failedToConnect = m_certificateError || failure == Code::cannotFindHost
                                 || failure == Code::cannotConnectToHost
                                 || failure == Code::secureConnectionFailed;
    return m_wasSent || !failedToConnect;
}

void HttpExchange::close()
{
    std::erase(unawaitedExchanges(), this);
    m_deadline.stop();
    if (QNetworkReply* reply = std::exchange(m_reply, nullptr)) {
        reply->disconnect(this);
        m_body->withdraw();
        reply->abort();
        reply->deleteLater();
    }
}

void HttpExchange::handUnsentToCourier()
{
    // Each one that is handed over leaves the list.
    for (auto* exchange : std::vector(unawaitedExchanges()))
        exchange->handToCourierIfUnsent();
}

void HttpExchange::handToCourierIfUnsent()
{
    // Of a request without a body nothing tells whether Qt's own thread has sent it.
    if (!m_reply || !m_answer.isAwaited() || !hasBody() || !m_body->isHeldBack())
        return;
    close();
    courier::send(m_request, m_tls);
    m_answer = {};
}

void HttpExchange::abortUnawaitedAtExit()
{
    for (auto* exchange : std::vector(unawaitedExchanges()))
        exchange->abortAtExit();
}

void HttpExchange::abortAtExit()
{
    if (!m_reply)
        return;
    const bool isHeldBack = hasBody() && m_body->isHeldBack();
    const bool hasLeft = m_wasSent || (hasBody() && !isHeldBack);
    close();
    const auto subject = u"The request to %1 that nobody waited for"_s.arg(m_request.url.path());
    if (isHeldBack)
        warnFromAnyThread(u"%1 had not left when the process exited, and was not sent."_s.arg(subject));
    else if (hasLeft)
        warnFromAnyThread(u"%1 had left when the process exited, and was aborted before its answer came. The "
                          u"server may have acted on it."_s.arg(subject));
    else
        // Qt's thread tells that it has sent a request without a body only in a turn of the GUI thread.
        warnFromAnyThread(u"%1 was on its way when the process exited, and was aborted. It may have reached "
                          u"the server."_s.arg(subject));
}

} // namespace kivo
