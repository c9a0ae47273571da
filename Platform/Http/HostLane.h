#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Async/Wait.h"

#include <deque>
#include <memory>

namespace kivo {

/// The requests to one host that take its one kept-alive connection in turn, in the order that they came.
///
/// Qt opens another connection for a request that overlaps one under way, and over a real network each new
/// connection costs the round trips of TCP and TLS, more than a request on a connection that is open.
class HostLane final : public std::enable_shared_from_this<HostLane> {
public:
    /// Held while a request is under way. Letting it go lets the next request have the connection.
    using Turn = std::shared_ptr<const void>;

    /// Comes at once when the lane is free. Throws `Cancelled` when the scope ends first.
    Task<Turn> take(std::shared_ptr<Scope> scope);

private:
    Turn makeTurn();
    void handOver();

    std::deque<Answer<Turn>> m_waiting;
    bool m_isTaken = false;
};

} // namespace kivo
