#include "Platform/AppState/AppState.h"

#include <QGuiApplication>
#include <QPointer>

namespace kivo {

AppState& AppState::instance()
{
    static QPointer<AppState> state;
    if (!state)
        state = new AppState;
    return *state;
}

AppState::AppState()
    : QObject(qGuiApp)
    , m_state(QGuiApplication::applicationState())
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &AppState::setState);
}

bool AppState::isInBackground() const
{
    return m_state == Qt::ApplicationHidden || m_state == Qt::ApplicationSuspended;
}

void AppState::setState(Qt::ApplicationState state)
{
    const bool wasActive = isActive();
    const bool wasInBackground = isInBackground();
    m_state = state;

    if (wasActive && !isActive())
        Q_EMIT willResignActive();
    if (!wasInBackground && isInBackground())
        Q_EMIT didEnterBackground();
    if (wasInBackground && !isInBackground())
        Q_EMIT willEnterForeground();
    if (!wasActive && isActive())
        Q_EMIT didBecomeActive();
}

} // namespace kivo
