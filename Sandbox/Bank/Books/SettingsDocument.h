#pragma once

#include "Sandbox/Bank/Books/Books.h"

#include <string>

namespace kivo::sandbox {

/// The SDK's Settings.json for this bank. Its one extra key, "sandboxControl", is for `RemoteBank`.
std::string settingsDocument(const Books& books, const std::string& authorityPem);

} // namespace kivo::sandbox
