#pragma once

#include <QObject>

namespace kivo {

/// Whether the customer is with the host application. On a desktop it is inactive while another application
/// has the focus, and in the background only when the system has hidden or suspended it. GUI thread only.
class AppState final : public QObject {
    Q_OBJECT

public:
    static AppState& instance();

    bool isActive() const { return m_state == Qt::ApplicationActive; }
    bool isInBackground() const;

    /// Qt calls this. So does a test or the demo that plays a customer who leaves and comes back.
    void setState(Qt::ApplicationState);

Q_SIGNALS:
    void willResignActive();
    void didEnterBackground();
    void willEnterForeground();
    void didBecomeActive();

private:
    AppState();

    Qt::ApplicationState m_state;
};

} // namespace kivo
