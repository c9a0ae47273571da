#pragma once

#include "Platform/Json/Json.h"

#include <QString>

namespace kivo::FPFormatter {

/// The text that is signed: keys sorted at every level, and no white space, inside values either. The
/// verifier derives the same text, so no step of it may change.
QString alphabeticallySortedStringFromDictionary(const json::Value& dictionary);

} // namespace kivo::FPFormatter
