#pragma once

#include <QObject>
#include <QUuid>

#include <vector>

namespace kivo {

/// A voice call as the system sees it at one moment.
struct SystemCall {
    QUuid uuid;
    bool isOutgoing = false;
    bool hasConnected = false;
    bool hasEnded = false;
};

/// The user's voice calls. Linux does not tell an application of them, so this class sees none.
class CallObserver : public QObject {
    Q_OBJECT

public:
    virtual std::vector<SystemCall> calls() const { return {}; }

Q_SIGNALS:
    void callChanged(const kivo::SystemCall& call);
};

} // namespace kivo
