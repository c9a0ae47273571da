#pragma once

#include <optional>

namespace kivo::connectivity {

/// False only when the system says that there is no network. Where it cannot tell, a request is the test.
/// The first call starts watching.
bool isConnected();

/// Lets a test or the demo pull the cable. With no value the system is asked again.
void simulate(std::optional<bool> isConnected);

} // namespace kivo::connectivity
