#pragma once

#include <QString>

#include <array>
#include <optional>

namespace kivo {

/// One row of the table that gives an enumeration its texts. The table stands beside the enumeration:
///
///     constexpr auto rawValues(Colour)
///     {
///         return std::to_array<RawValue<Colour>>({{Colour::red, u"RED"}, {Colour::green, u"GREEN"}});
///     }
template<typename Enum>
struct RawValue {
    Enum value;
    QStringView text;
};

template<typename Enum>
concept HasRawValues = requires(Enum value) { rawValues(value); };

template<HasRawValues Enum>
QString rawValue(Enum value)
{
    for (const auto& row : rawValues(value)) {
        if (row.value == value)
            return row.text.toString();
    }
    return {};
}

template<HasRawValues Enum>
std::optional<Enum> fromRawValue(QStringView text)
{
    for (const auto& row : rawValues(Enum{})) {
        if (row.text == text)
            return row.value;
    }
    return std::nullopt;
}

} // namespace kivo
