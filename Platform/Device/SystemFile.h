#pragma once

#include <QString>

#include <optional>

namespace kivo {

/// The trimmed text of a small file in /etc, /proc or /sys. No value when it is missing or may not be read.
std::optional<QString> readSystemFile(const QString& path);

} // namespace kivo
