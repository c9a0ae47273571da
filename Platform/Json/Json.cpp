/*
 * Turns text into JSON values and back, and raises the errors of the decoding templates. Text is
 * scanned for its depth before the parser builds anything from it, and a failure up to there is an
 * empty optional. From then on, a wrong type, missing key or number out of range throws
 * `DecodingError`.
 */
#include "Platform/Json/Json.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace kivo::json {

namespace {

/// Copying and writing a value recurse once a level, so the depth must stay far from the stack's end.
constexpr int maximumDepth = 64;

bool isNestedTooDeeply(const QByteArray& text)
{
    int depth = 0;
    bool isInString = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char character = text[i];
        // Brackets inside a string do not count. A backslash there skips the character after it,
        // so an escaped quote does not end the string.
        if (character == '"')
            isInString = !isInString;
        else if (isInString)
            i += character == '\\' ? 1 : 0;
        else if (character == '[' || character == '{')
            ++depth;
        else if (character == ']' || character == '}')
            --depth;

        // 64 open levels pass, and the 65th ends the scan.
        if (depth > maximumDepth)
            return true;
    }
    // Unbalanced brackets may get this far, since the parser rejects them.
    return false;
}

} // namespace

DecodingError::DecodingError(Kind errorKind, QString errorSubject, QString description)
    : kind(errorKind)
    , subject(std::move(errorSubject))
    , debugDescription(std::move(description))
{
}

std::optional<Value> parse(const QByteArray& text)
{
    // The parser would take a NUL for the end of the text and ignore whatever follows it.
    if (text.contains('\0') || isNestedTooDeeply(text))
        return std::nullopt;
    auto value = Value::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded())
        return std::nullopt;
    // The text "null" gives an optional that holds a null value, not an empty one.
    return std::optional<Value>(std::in_place, std::move(value));
}

QByteArray serialize(const Value& value, Style style)
{
    const int indent = style == Style::pretty ? 2 : -1;
    // Invalid UTF-8 in a string is written as the replacement character, where the default handler
    // would throw.
    return QByteArray::fromStdString(
        value.dump(indent, ' ', /*ensure_ascii=*/false, Value::error_handler_t::replace));
}

void detail::expect(bool matches, const Value& value, const char* expected)
{
    if (matches)
        return;
    const auto type = QString::fromUtf8(expected);
    throw DecodingError(
        value.is_null() ? DecodingError::Kind::valueNotFound : DecodingError::Kind::typeMismatch, type,
        u"Expected to decode %1 but found %2 instead."_s.arg(type, QString::fromUtf8(value.type_name())));
}

void detail::throwCorrupted(const QString& reason)
{
    throw DecodingError(DecodingError::Kind::dataCorrupted, {}, reason);
}

void detail::throwMissingKey(const char* key)
{
    throw DecodingError(DecodingError::Kind::keyNotFound, QString::fromUtf8(key), u"No value for the key."_s);
}

qint64 detail::toInteger(const Value& value)
{
    expect(value.is_number(), value, "Int");

    if (value.is_number_float()) {
        // 150000.0 is a whole number too, as long as a double holds it exactly.
        constexpr double exactLimit = 0x1p53;
        // The limit itself is excluded, because 9007199254740993 would round to it. So 2.5 and
        // 1e16 both end in the error below.
        const auto number = value.get<double>();
        if (std::trunc(number) == number && std::abs(number) < exactLimit)
            return static_cast<qint64>(number);
    } else if (!value.is_number_unsigned() || value.get<quint64>() <= std::numeric_limits<qint64>::max()) {
        // The parser stores integers from zero up as unsigned, so 9223372036854775808 is one too
        // many and falls through to the error.
        return value.get<qint64>();
    }
    throwCorrupted(u"The number does not fit in Int."_s);
}

} // namespace kivo::json
