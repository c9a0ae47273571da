#pragma once

#include "Platform/Async/Scope.h"

#include <QByteArray>
#include <QIODevice>

#include <memory>

namespace kivo {

/// A request body that can be sent once.
///
/// When a connection drops before the answer, Qt quietly sends the request again, a payment too, as long as
/// it can rewind the body. This body cannot be rewound.
class SingleUseBody final : public QIODevice {
public:
    /// Gives nothing more once `scope` has ended.
    SingleUseBody(QByteArray bytes, std::shared_ptr<Scope> scope);

    /// True while some of the body has not been handed out, so that no server can hold the whole request.
    bool isHeldBack() const { return m_position < m_bytes.size(); }

    /// Gives nothing more. Qt may still ask for the body of a request that has been aborted.
    void withdraw() { m_isWithdrawn = true; }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_position; }

protected:
    qint64 readData(char* data, qint64 maximumSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    std::shared_ptr<Scope> m_scope;
    qint64 m_position = 0;
    bool m_isWithdrawn = false;
};

} // namespace kivo
