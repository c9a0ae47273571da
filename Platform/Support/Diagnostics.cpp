#include "Platform/Support/Diagnostics.h"

namespace kivo {

Q_LOGGING_CATEGORY(diagnostics, "kivo", QtInfoMsg)

} // namespace kivo
