#pragma once

#include "Sandbox/Bank/Endpoint.h"
#include "Sandbox/Bank/Fault.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <variant>
#include <vector>

namespace kivo::sandbox {

/// Stands between the connection and the bank's work. Thread-safe.
class FaultInjector {
public:
    using Target = std::variant<Endpoint, Host>;

    void add(Target target, Fault fault);
    void clear();

    /// Runs the work, or not, as the next fault for this request has it.
    Answer apply(Host host, Endpoint endpoint, const std::function<Answer()>& work);

    int heldRequests() const;
    void release();
    /// Drops every request that is held or delayed, now or later.
    void stop();

private:
    struct Entry {
        Target target;
        Fault fault;
    };

    std::optional<Fault> take(Host host, Endpoint endpoint);
    /// False when the bank stopped meanwhile.
    bool wait(const Fault& fault);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Entry> m_entries;
    int m_heldRequests = 0;
    int m_releases = 0;
    bool m_isStopped = false;
};

} // namespace kivo::sandbox
