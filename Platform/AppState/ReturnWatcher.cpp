#include "Platform/AppState/ReturnWatcher.h"

#include "Platform/AppState/AppState.h"

#include <utility>

namespace kivo {

ReturnWatcher::ReturnWatcher()
{
    connect(&AppState::instance(), &AppState::willResignActive, this, &ReturnWatcher::customerLeft);
    connect(&AppState::instance(), &AppState::didBecomeActive, this, &ReturnWatcher::customerCameBack);
}

void ReturnWatcher::start(std::function<void()> onReturn)
{
    stop();
    m_onReturn = std::move(onReturn);
}

void ReturnWatcher::stop()
{
    m_onReturn = nullptr;
    m_hasLeft = false;
    m_graceTimer.stop();
}

void ReturnWatcher::customerLeft()
{
    m_hasLeft = true;
    m_graceTimer.stop();
}

void ReturnWatcher::customerCameBack()
{
    if (isActive() && m_hasLeft)
        m_graceTimer.start(grace, [this] { std::exchange(m_onReturn, nullptr)(); });
}

} // namespace kivo
