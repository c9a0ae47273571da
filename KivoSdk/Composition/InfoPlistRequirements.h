#pragma once

#include <QString>

#include <optional>

namespace kivo::InfoPlistRequirements {

/// The message for the first thing that the host's Info.plist lacks: an allowance for the gateway, the text
/// that explains the use of the location, or the URL scheme of `redirectUri`. No value when it has all three.
std::optional<QString> check(const QString& redirectUri);

} // namespace kivo::InfoPlistRequirements
