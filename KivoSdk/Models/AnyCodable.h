#pragma once

#include "Platform/Json/Json.h"

#include <QString>

#include <map>
#include <variant>
#include <vector>

namespace kivo {

/// One JSON value of any kind, for the answers that have no fixed shape.
struct AnyCodable {
    using Array = std::vector<AnyCodable>;
    using Dictionary = std::map<QString, AnyCodable>;

    /// `std::monostate` stands for null. A number is an integer when it is written as one and fits.
    std::variant<std::monostate, bool, qint64, double, QString, Array, Dictionary> value;

    static AnyCodable fromJson(const json::Value&);
    json::Value toJson() const;
};

} // namespace kivo
