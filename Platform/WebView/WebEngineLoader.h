#pragma once

#include "Platform/WebView/WebEngine.h"

#include <tl/expected.hpp>

namespace kivo {

/// Why no page can be had.
struct WebEngineRefusal {
    enum class Cause {
        /// The engine is missing, or cannot run on this system.
        cannotRun,
        /// The engine ended with an earlier application of the process, and does not start again.
        hasEnded,
    };
    Cause cause;
    QString reason;
};

/// Loads the plugin at the first call, since it quadruples the memory of a small host. A refusal, which is
/// logged, says why no page can be shown.
tl::expected<WebEngine*, WebEngineRefusal> loadWebEngine();

/// Null until a page has needed the engine.
WebEngine* loadedWebEngine();

} // namespace kivo
