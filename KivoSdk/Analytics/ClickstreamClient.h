#pragma once

#include "KivoSdk/Analytics/ClickstreamApi.h"

#include <QMap>
#include <QString>
#include <QUrl>

#include <memory>

namespace kivo {

/// The clickstream client of the host's process.
class ClickstreamClient final {
public:
    struct Options {
        QUrl endpoint;
        QString apiKey;
        QString userId;
        bool debugMode = false;
    };

    /// Null unless the host has loaded the client's library. This never loads it.
    static std::unique_ptr<ClickstreamClient> find();

    ~ClickstreamClient();
    Q_DISABLE_COPY_MOVE(ClickstreamClient)

    /// Call it once. Until then events are dropped.
    void start(const Options& options);
    void send(const QString& event, const QMap<QString, QString>& properties) const;

private:
    explicit ClickstreamClient(void* library);

    /// Held open, so that the host cannot unload the library under the client.
    void* m_library;
    decltype(&clickstreamCreate) m_create;
    decltype(&clickstreamSend) m_send;
    decltype(&clickstreamDestroy) m_destroy;
    ClickstreamHandle* m_handle = nullptr;
};

} // namespace kivo
