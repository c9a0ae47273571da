#pragma once

#include <optional>
#include <string>

namespace kivo::sandbox {

/// The SVG text of one of the bank's pictures.
std::optional<std::string> picture(const std::string& name);

} // namespace kivo::sandbox
