/*
 * Lets a request's work run normally, late or not at all, and shapes its answer by the fault
 * planned for it. One mutex guards the plan and the counters but is not held while the work runs,
 * so a slow request does not block the others.
 */
#include "Sandbox/Bank/Server/FaultInjector.h"

namespace kivo::sandbox {

void FaultInjector::add(Target target, Fault fault)
{
    const std::scoped_lock lock(m_mutex);
    m_entries.push_back({target, std::move(fault)});
}

void FaultInjector::clear()
{
    const std::scoped_lock lock(m_mutex);
    m_entries.clear();
}

Answer FaultInjector::apply(Host host, Endpoint endpoint, const std::function<Answer()>& work)
{
    const auto fault = take(host, endpoint);
    if (!fault)
        return work();

    std::optional<Answer> answer;
    // The work takes effect here even if its answer is then replaced or dropped.
    if (fault->moment == Fault::afterWork)
        answer = work();
    if (!wait(*fault))
        return {.status = 0, .delivery = Answer::Delivery::dropped};

    // A replacement wins over the work's own answer. Unless the fault strikes after the work, the
    // work never runs then.
    if (fault->replacement)
        answer = fault->replacement;
    else if (!answer)
        answer = work();
    answer->delivery = fault->delivery;
    return *answer;
}

int FaultInjector::heldRequests() const
{
    const std::scoped_lock lock(m_mutex);
    return m_heldRequests;
}

void FaultInjector::release()
{
    const std::scoped_lock lock(m_mutex);
    ++m_releases;
    m_heldRequests = 0;
    m_changed.notify_all();
}

void FaultInjector::stop()
{
    const std::scoped_lock lock(m_mutex);
    m_isStopped = true;
    m_changed.notify_all();
}

std::optional<Fault> FaultInjector::take(Host host, Endpoint endpoint)
{
    const std::scoped_lock lock(m_mutex);
    for (auto& [target, fault] : m_entries) {
        if (fault.strikes <= 0 || (target != Target(endpoint) && target != Target(host)))
            continue;
        // With two skips and one strike, the first two matching requests pass and the third is
        // hit. A skipped entry does not end the search, so a later one may still strike.
        if (fault.skips > 0) {
            --fault.skips;
            continue;
        }
        --fault.strikes;
        return fault;
    }
    return std::nullopt;
}

bool FaultInjector::wait(const Fault& fault)
{
    std::unique_lock lock(m_mutex);
    if (fault.hangs) {
        ++m_heldRequests;
        // Compares release counts instead of a flag, so a request held after a release waits for
        // the next one.
        m_changed.wait(lock, [this, releases = m_releases] { return m_isStopped || m_releases != releases; });
    }
    // A released request still sits out its pause; a stop cuts that short.
    m_changed.wait_for(lock, fault.pause, [this] { return m_isStopped; });
    return !m_isStopped;
}

} // namespace kivo::sandbox
