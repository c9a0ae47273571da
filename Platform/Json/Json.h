#pragma once

#include "Platform/Support/RawValue.h"
#include "Platform/Support/TypeName.h"

#include <QByteArray>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

/// Strict JSON. A record states its keys once, for reading and writing both:
///
///     static constexpr auto fields = json::fields(json::field("active", &VersionInfo::active));
///
/// An optional member may be absent or null and is written only when present. Everything else must be there
/// and of its type, or the whole record fails. Unknown keys are ignored. A type with rules of its own has
/// `static T fromJson(const json::Value&)` and `json::Value toJson() const` in place of `fields`. An
/// enumeration whose unknown values are worth naming has `QString unknownValueDescription(T, const QString&)`
/// beside its raw values.
namespace kivo::json {

using Value = nlohmann::json;

struct DecodingError : std::exception {
    enum class Kind { typeMismatch, valueNotFound, keyNotFound, dataCorrupted };

    DecodingError(Kind, QString subject, QString debugDescription);
    const char* what() const noexcept override { return "JSON does not decode"; }

    Kind kind;
    /// The expected type, or the missing key.
    QString subject;
    /// Never quotes the input, which may hold secrets.
    QString debugDescription;
    /// The keys that lead to the failure, outermost first.
    QStringList codingPath;
};

enum class Style { compact, pretty };

/// No value for text that is not JSON, not UTF-8, or nested deeper than any real document.
std::optional<Value> parse(const QByteArray& text);
QByteArray serialize(const Value& value, Style style = Style::compact);

template<typename Record, typename Member>
struct Field {
    const char* key;
    Member Record::*member;
};

template<typename Record, typename Member>
constexpr Field<Record, Member> field(const char* key, Member Record::*member)
{
    return {key, member};
}

template<typename... Fields>
constexpr std::tuple<Fields...> fields(Fields... list)
{
    return {list...};
}

namespace detail {

template<typename T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template<typename T>
concept List =
    std::same_as<T, std::vector<typename T::value_type>> || std::same_as<T, QList<typename T::value_type>>;
template<typename T>
concept Dictionary = std::same_as<T, std::map<QString, typename T::mapped_type>>;

/// Throws the error for a `value` that is not of the `expected` type, unless `matches`.
void expect(bool matches, const Value& value, const char* expected);
[[noreturn]] void throwCorrupted(const QString& reason);
[[noreturn]] void throwMissingKey(const char* key);
qint64 toInteger(const Value& value);

} // namespace detail

template<typename T>
T fromValue(const Value& value);

namespace detail {

template<typename T>
T fromValueAt(const QString& key, const Value& value)
{
    try {
        return fromValue<T>(value);
    } catch (DecodingError& error) {
        error.codingPath.prepend(key);
        throw;
    }
}

} // namespace detail

/// Reads one member of an object, by the rules of a record's field. Throws `DecodingError`.
template<typename T>
T member(const Value& object, const char* key)
{
    detail::expect(object.is_object(), object, "Dictionary");
    if (const auto found = object.find(key); found != object.end())
        return detail::fromValueAt<T>(QString::fromUtf8(key), *found);
    if constexpr (detail::Optional<T>)
        return std::nullopt;
    else
        detail::throwMissingKey(key);
}

/// Throws `DecodingError`.
template<typename T>
T fromValue(const Value& value)
{
    if constexpr (std::same_as<T, Value>) {
        return value;
    } else if constexpr (detail::Optional<T>) {
        return value.is_null() ? T() : T(fromValue<typename T::value_type>(value));
    } else if constexpr (std::same_as<T, bool>) {
        detail::expect(value.is_boolean(), value, "Bool");
        return value.get<bool>();
    } else if constexpr (std::same_as<T, qint64>) {
        return detail::toInteger(value);
    } else if constexpr (std::same_as<T, double>) {
        detail::expect(value.is_number(), value, "Double");
        return value.get<double>();
    } else if constexpr (std::same_as<T, QString>) {
        detail::expect(value.is_string(), value, "String");
        return QString::fromStdString(value.get_ref<const std::string&>());
    } else if constexpr (HasRawValues<T>) {
        const auto text = fromValue<QString>(value);
        if (const auto known = fromRawValue<T>(text))
            return *known;
        if constexpr (requires { unknownValueDescription(T(), text); })
            detail::throwCorrupted(unknownValueDescription(T(), text));
        detail::throwCorrupted(QStringLiteral("Unknown value of ") + typeName(typeid(T)));
    } else if constexpr (detail::List<T>) {
        detail::expect(value.is_array(), value, "Array");
        T list;
        for (const auto& element : value) {
            const auto key = QStringLiteral("Index %1").arg(list.size());
            list.push_back(detail::fromValueAt<typename T::value_type>(key, element));
        }
        return list;
    } else if constexpr (detail::Dictionary<T>) {
        detail::expect(value.is_object(), value, "Dictionary");
        T dictionary;
        for (auto entry = value.begin(); entry != value.end(); ++entry) {
            const auto key = QString::fromStdString(entry.key());
            dictionary.emplace(key, detail::fromValueAt<typename T::mapped_type>(key, *entry));
        }
        return dictionary;
    } else if constexpr (requires { T::fromJson(value); }) {
        return T::fromJson(value);
    } else {
        T record{};
        const auto read = [&]<typename Member>(const Field<T, Member>& entry) {
            record.*entry.member = member<Member>(value, entry.key);
        };
        std::apply([&](const auto&... entry) { (read(entry), ...); }, T::fields);
        return record;
    }
}

template<typename T>
Value toValue(const T& value);

/// Writes one member of an object, by the rules of a record's field: an absent optional is left out.
template<typename T>
void setMember(Value& object, const char* key, const T& value)
{
    if constexpr (detail::Optional<T>) {
        if (!value)
            return;
    }
    object[key] = toValue(value);
}

template<typename T>
Value toValue(const T& value)
{
    if constexpr (std::same_as<T, Value> || std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (detail::Optional<T>) {
        return value ? toValue(*value) : Value();
    } else if constexpr (std::same_as<T, QString>) {
        return value.toStdString();
    } else if constexpr (HasRawValues<T>) {
        return toValue(rawValue(value));
    } else if constexpr (detail::List<T>) {
        auto array = Value::array();
        for (const auto& element : value)
            array.push_back(toValue(element));
        return array;
    } else if constexpr (detail::Dictionary<T>) {
        auto object = Value::object();
        for (const auto& [key, element] : value)
            object[key.toStdString()] = toValue(element);
        return object;
    } else if constexpr (requires { value.toJson(); }) {
        return value.toJson();
    } else {
        auto object = Value::object();
        std::apply([&](const auto&... entry) { (setMember(object, entry.key, value.*entry.member), ...); },
                   T::fields);
        return object;
    }
}

/// Throws `DecodingError`.
template<typename T>
T decode(const QByteArray& text)
{
    if (const auto value = parse(text))
        return fromValue<T>(*value);
    detail::throwCorrupted(QStringLiteral("The given data was not valid JSON."));
}

/// For callers to whom the reason of a failure does not matter.
template<typename T>
std::optional<T> tryDecode(const QByteArray& text)
{
    try {
        return decode<T>(text);
    } catch (const DecodingError&) {
        return std::nullopt;
    }
}

/// For callers that take what a document offers: a member that is absent, null or of another type is none.
template<typename T>
std::optional<T> memberIfAny(const Value& object, const char* key)
{
    try {
        return member<std::optional<T>>(object, key);
    } catch (const DecodingError&) {
        return std::nullopt;
    }
}

template<typename T>
QByteArray encode(const T& value, Style style = Style::compact)
{
    return serialize(toValue(value), style);
}

} // namespace kivo::json
