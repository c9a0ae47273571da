#include "Platform/Http/LastWordDelivery.h"

#include "Platform/Http/NetworkRequest.h"
#include "Platform/Http/SingleUseBody.h"
#include "Platform/Support/Diagnostics.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslError>

using namespace Qt::StringLiterals;

namespace kivo {

LastWordDelivery::LastWordDelivery(HttpRequest request, const QSslConfiguration& tls,
                                   QNetworkAccessManager& manager, QObject* parent,
                                   std::function<void()> ended)
    : QObject(parent)
    , m_path(request.url.path())
    , m_hasBody(request.body && !request.body->isEmpty())
    , m_ended(std::move(ended))
{
    // The scope is the delivery's own and never ends: only an abort stops the body.
    m_body = new SingleUseBody(request.body.value_or(QByteArray()), std::make_shared<Scope>());
    m_reply =
        manager.sendCustomRequest(networkRequest(request, tls), rawValue(request.method).toLatin1(), m_body);
    m_body->setParent(m_reply);

    connect(m_reply, &QNetworkReply::encrypted, this, [this] { m_isConnected = true; });
    connect(m_reply, &QNetworkReply::requestSent, this, [this] { m_wasSent = true; });
    connect(m_reply, &QNetworkReply::sslErrors, this,
            [this](const QList<QSslError>& errors) { m_certificateError = errors.value(0).errorString(); });
    // Nobody reads the answer, and Qt would keep it all.
    connect(m_reply, &QNetworkReply::readyRead, this, [this] { m_reply->skip(m_reply->bytesAvailable()); });
    connect(m_reply, &QNetworkReply::finished, this, &LastWordDelivery::finish);

    m_timeLimit.setSingleShot(true);
    connect(&m_timeLimit, &QTimer::timeout, this,
            [this, limit = request.timeout] { abort(u"its time limit of %1 ms"_s.arg(limit.count())); });
    m_timeLimit.start(request.timeout);
}

LastWordDelivery::~LastWordDelivery()
{
    if (QNetworkReply* reply = m_reply) {
        reply->disconnect(this);
        m_body->withdraw();
        delete reply;
    }
}

void LastWordDelivery::abort(const QString& beyond)
{
    if (!m_reply || m_reply->isFinished())
        return;
    m_outlasted = beyond;
    // Qt may still ask for the body of a request that has been aborted.
    m_body->withdraw();
    m_reply->abort();
}

void LastWordDelivery::finish()
{
    m_timeLimit.stop();
    const auto subject = u"The request to %1 that the application sent as it ended"_s.arg(m_path);
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!m_outlasted.isEmpty() && m_wasSent) {
        warnFromAnyThread(u"%1 was held by the server beyond %2, and was aborted. The server may have "
                          u"acted on it."_s.arg(subject, m_outlasted));
    } else if (!m_outlasted.isEmpty() && mayHaveLeft()) {
        warnFromAnyThread(u"%1 was on its way to the server beyond %2, and was aborted. The server may have "
                          u"acted on it."_s.arg(subject, m_outlasted));
    } else if (!m_outlasted.isEmpty()) {
        warnFromAnyThread(u"%1 was not sent within %2, since no connection to the server was ready for it. "
                          u"The server never had it."_s.arg(subject, m_outlasted));
    } else if (status == 0) {
        warnFromAnyThread(u"%1 got no answer: %2."_s.arg(subject, failure()));
    } else if (status < 200 || status >= 300) {
        warnFromAnyThread(u"%1 was refused with status %2."_s.arg(subject).arg(status));
    }
    m_reply->deleteLater();
    m_reply = nullptr;
    std::exchange(m_ended, {})();
}

bool LastWordDelivery::mayHaveLeft() const
{
    // Qt takes the body only once it is writing the request to a secure connection, so a server that has
    // not all of the body cannot act on it. Of a request without a body only the connection tells: Qt says
    // that a connection is secure only to the request that opened it, but a request that finds one open is
    // written at once, and said to be sent long before any limit.
    if (m_hasBody)
        return !m_body->isHeldBack();
    return m_isConnected;
}

QString LastWordDelivery::failure() const
{
    if (!m_certificateError.isEmpty())
        return m_certificateError;
    // Qt's own text of the error quotes the whole address.
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(m_reply->error());
    return name ? QString::fromLatin1(name) : u"network error %1"_s.arg(int(m_reply->error()));
}

} // namespace kivo
