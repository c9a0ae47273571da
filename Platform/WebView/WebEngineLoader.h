#pragma once

#include "Platform/WebView/WebEngine.h"

#include <tl/expected.hpp>

namespace kivo {

/// Loads the plugin at the first call, since it quadruples the memory of a small host. The error says why
/// no page can be shown.
tl::expected<WebEngine*, QString> loadWebEngine();

/// Null until a page has needed the engine.
WebEngine* loadedWebEngine();

} // namespace kivo
