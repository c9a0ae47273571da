#include "Platform/Http/HostLane.h"

#include <QtGlobal>

#include <functional>

namespace kivo {

namespace {

class Holder final {
public:
    explicit Holder(std::function<void()> release)
        : m_release(std::move(release))
    {
    }
    ~Holder() { m_release(); }
    Q_DISABLE_COPY_MOVE(Holder)

private:
    std::function<void()> m_release;
};

} // namespace

Task<HostLane::Turn> HostLane::take(std::shared_ptr<Scope> scope)
{
    if (!m_isTaken) {
        m_isTaken = true;
        co_return makeTurn();
    }
    Wait<Turn> wait(std::move(scope));
    m_waiting.push_back(wait.answer());
    co_return co_await wait;
}

HostLane::Turn HostLane::makeTurn()
{
    return std::make_shared<const Holder>([lane = shared_from_this()] { lane->handOver(); });
}

void HostLane::handOver()
{
    // A turn that is handed to a flow whose scope then ends goes with the flow's wait, and comes back here.
    while (!m_waiting.empty()) {
        const auto next = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (next.isAwaited())
            return next(makeTurn());
    }
    m_isTaken = false;
}

} // namespace kivo
