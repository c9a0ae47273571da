#pragma once

#include <QString>

namespace kivo {

/// The folder of the binary that holds this code. An installation finds its other files from there, so it
/// can be moved as a whole.
QString libraryFolder();

} // namespace kivo
