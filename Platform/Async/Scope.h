#pragma once

#include <memory>
#include <vector>

namespace kivo {

namespace detail {
class WaitState;
}

/// Thrown by a wait whose scope has ended, or whose answer can no longer come.
/// It is deliberately no `std::exception`: only `startTask` catches it, so the whole flow unwinds.
struct Cancelled final {};

/// The lifetime of one piece of asynchronous work, such as a payment.
///
/// Every wait joins the scope that is current when the wait is made. Once a scope has ended, its pending and
/// later waits throw `Cancelled`, so none of its flows can take another step.
class Scope final {
public:
    /// The scope between `begin()` and `leave()`; at other times the unbounded one.
    static std::shared_ptr<Scope> current();

    /// A scope that never ends, for work that must outlive the current one.
    static std::shared_ptr<Scope> unbounded();

    /// Ends the current scope and makes a new one current.
    static std::shared_ptr<Scope> begin();

    /// Ends the scope. It stays current, so that a flow which is running now is stopped at its next wait.
    void end();

    /// Ends the scope and, if it is still current, returns to the unbounded one.
    void leave();

    bool hasEnded() const { return m_hasEnded; }

    /// For a step with an outside effect that does not begin with a wait, such as sending a request.
    void throwIfEnded() const;

private:
    friend class detail::WaitState;

    void add(std::weak_ptr<detail::WaitState> wait);

    std::vector<std::weak_ptr<detail::WaitState>> m_waits;
    bool m_hasEnded = false;
};

} // namespace kivo
