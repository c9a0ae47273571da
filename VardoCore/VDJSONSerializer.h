#pragma once

#include "Platform/Json/Json.h"

#include <QByteArray>

#include <optional>
#include <vector>

/// JSON in the layout that the collector's servers know: one entry a line, and blanks around each colon.
namespace kivo::VDJSONSerializer {

/// Keys are sorted at every level.
QByteArray prettyPrinted(const json::Value& value);

/// No value for anything but an object.
std::optional<QByteArray> dataFromDictionary(const json::Value& dictionary);

template<typename Record>
QByteArray dataFromArray(const std::vector<Record>& records)
{
    return prettyPrinted(json::toValue(records));
}

} // namespace kivo::VDJSONSerializer
