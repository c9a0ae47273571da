/*
 * Turns a parsed JSON value into the variant that AnyCodable holds, and back. Array and Dictionary
 * hold AnyCodable again, so nested values take the same path.
 */
#include "KivoSdk/Models/AnyCodable.h"

#include "Platform/Support/Overloaded.h"

#include <limits>

namespace kivo {

namespace {

// Unsigned values are tested first because is_number_integer() is true for them too.
// 9223372036854775807 fits; 9223372036854775808 does not and becomes a double.
bool fitsInteger(const json::Value& value)
{
    if (value.is_number_unsigned())
        return value.get<quint64>() <= std::numeric_limits<qint64>::max();
    return value.is_number_integer();
}

} // namespace

AnyCodable AnyCodable::fromJson(const json::Value& value)
{
    if (value.is_null())
        return {};
    if (value.is_boolean())
        return {json::fromValue<bool>(value)};
    // Must precede the is_number() test, which integers pass too: 5 is kept as qint64, 5.0 as
    // double.
    if (fitsInteger(value))
        return {json::fromValue<qint64>(value)};
    if (value.is_number())
        return {json::fromValue<double>(value)};
    if (value.is_string())
        return {json::fromValue<QString>(value)};
    if (value.is_array())
        return {json::fromValue<Array>(value)};
    return {json::fromValue<Dictionary>(value)};
}

json::Value AnyCodable::toJson() const
{
    return std::visit(Overloaded{[](std::monostate) { return json::Value(); },
                                 [](const auto& held) { return json::toValue(held); }},
                      value);
}

} // namespace kivo
