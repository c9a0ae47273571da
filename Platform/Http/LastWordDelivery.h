#pragma once

#include "Platform/Http/HttpMessage.h"

#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace kivo {

class SingleUseBody;

/// One of the last words of an application on its way, on the thread that carries them. Nobody waits for
/// its answer, so the log alone hears of a failure, a refusal, a server that holds it too long or one that it
/// never reached.
class LastWordDelivery final : public QObject {
public:
    /// Sends it at once; `ended` is called once, when it is over.
    LastWordDelivery(HttpRequest request, const QSslConfiguration& tls, QNetworkAccessManager& manager,
                     QObject* parent, std::function<void()> ended);
    ~LastWordDelivery() override;
    Q_DISABLE_COPY_MOVE(LastWordDelivery)

    /// Gives up on a server that still holds the request. `beyond` says, as words, what it has outlasted.
    void abort(const QString& beyond);

private:
    void finish();
    /// Whether some of it may have reached the server, though Qt has not said that all of it was written.
    bool mayHaveLeft() const;
    QString failure() const;

    /// Of the address only the path, since its query may hold a secret.
    QString m_path;
    bool m_hasBody;
    QPointer<QNetworkReply> m_reply;
    /// A child of the reply.
    SingleUseBody* m_body = nullptr;
    QTimer m_timeLimit;
    QString m_certificateError;
    /// Set once it has been aborted.
    QString m_outlasted;
    /// Qt has written all of it to a connection.
    bool m_wasSent = false;
    /// Qt has a secure connection for it, and may be writing it.
    bool m_isConnected = false;
    std::function<void()> m_ended;
};

} // namespace kivo
