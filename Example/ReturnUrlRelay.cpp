/*
 * Carries one URL from a second process to the first over a local socket, where one connection is
 * one message.
 */
#include "ReturnUrlRelay.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

/// The URL carries a sign-in code, so the socket lies where only this user can reach it.
QString socketPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/org.example.shop";
}

} // namespace

bool ReturnUrlRelay::listen(QObject* owner, const std::function<void(const QUrl&)>& receive)
{
    auto* server = new QLocalServer(owner);
    QObject::connect(server, &QLocalServer::newConnection, server, [server, receive] {
        auto* socket = server->nextPendingConnection();
        // The sender's disconnect marks the end of the URL, so it is read whole.
        QObject::connect(socket, &QLocalSocket::disconnected, socket, [socket, receive] {
            receive(QUrl::fromEncoded(socket->readAll()));
            socket->deleteLater();
        });
    });
    // A socket file left by a crash would make `listen` fail.
    QLocalServer::removeServer(socketPath());
    return server->listen(socketPath());
}

bool ReturnUrlRelay::send(const QUrl& url)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    // No event loop runs here, so the bytes must be written before the socket is destroyed.
    return socket.waitForConnected() && socket.write(url.toEncoded()) > 0 && socket.waitForBytesWritten();
}
