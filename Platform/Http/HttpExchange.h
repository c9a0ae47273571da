#pragma once

#include "Platform/Async/Wait.h"
#include "Platform/Http/HttpMessage.h"
#include "Platform/Http/ServerTrust.h"
#include "Platform/Http/TransportError.h"
#include "Platform/Time/Timer.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>

namespace kivo {

class SingleUseBody;

/// One request of an `HttpClient` on its way. Destroying it aborts the request.
class HttpExchange final : public QObject {
public:
    HttpExchange(HttpRequest request, Answer<HttpResponse> answer, ServerTrustObserver trustObserver);
    ~HttpExchange() override;

    void start(QNetworkAccessManager& manager, const QSslConfiguration& tls, std::shared_ptr<Scope> scope);

    /// Withdraws each request that nobody waits for and that cannot have reached its server yet, and gives
    /// it to the courier: Qt takes a body only in a turn of the GUI thread, and none may come. Their flows
    /// are cancelled.
    static void handUnsentToCourier();
    /// Aborts each request that nobody waits for and that Qt still has, and tells the log how far it had
    /// come: the process exits, and no turn of the GUI thread will bring its answer.
    static void abortUnawaitedAtExit();

private:
    void reportTrust(bool isTrusted) const;
    void refuseCertificate(const QList<QSslError>& errors);
    void checkHead();
    void receive();
    void finish();
    void fail(TransportError error);
    bool mayHaveReachedServer(TransportError::Code failure) const;
    /// Whether the request has a body for Qt to take: then whether Qt has taken it tells exactly whether the
    /// request has left.
    bool hasBody() const;
    void close();
    void handToCourierIfUnsent();
    void abortAtExit();

    HttpRequest m_request;
    Answer<HttpResponse> m_answer;
    QSslConfiguration m_tls;
    ServerTrustObserver m_trustObserver;
    QPointer<QNetworkReply> m_reply;
    /// A child of the reply.
    SingleUseBody* m_body = nullptr;
    Timer m_deadline;
    QByteArray m_received;
    std::optional<TransportError> m_certificateError;
    bool m_wasSent = false;
};

} // namespace kivo
