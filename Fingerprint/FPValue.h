#pragma once

#include "Platform/Json/Json.h"

#include <QString>

#include <optional>

namespace kivo {

/// What a metric yields. No value leaves its key out of the report.
using FPValue = std::optional<json::Value>;

template<typename T>
FPValue metricValue(const T& value)
{
    return FPValue(std::in_place, json::toValue(value));
}

template<typename T>
FPValue metricValue(const std::optional<T>& value)
{
    return value ? metricValue(*value) : FPValue();
}

/// The text of a metric whose fact cannot be had.
constexpr QLatin1StringView FPNotAvailable("-1");

} // namespace kivo
