#pragma once

#include "Platform/Time/Timer.h"

#include <QObject>

#include <functional>

namespace kivo {

/// Notices that the customer has been with another application and has come back to stay.
///
/// An application that answers through a URL gives the focus back before its URL arrives, so the return
/// counts only after a grace. An activation that no deactivation came before is just a window of our own
/// coming up.
class ReturnWatcher final : public QObject {
public:
    static constexpr std::chrono::seconds grace{2};

    ReturnWatcher();

    /// Calls `onReturn` once. What happened before this call does not count.
    void start(std::function<void()> onReturn);
    void stop();
    bool isActive() const { return m_onReturn != nullptr; }

private:
    void customerLeft();
    void customerCameBack();

    std::function<void()> m_onReturn;
    bool m_hasLeft = false;
    Timer m_graceTimer;
};

} // namespace kivo
