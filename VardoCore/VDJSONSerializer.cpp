#include "VardoCore/VDJSONSerializer.h"

namespace kivo::VDJSONSerializer {

namespace {

QByteArray written(const json::Value& value, const QByteArray& indentation)
{
    if (!value.is_structured())
        return json::serialize(value);

    const QByteArray inner = indentation + "  ";
    QByteArrayList lines;
    for (auto entry = value.begin(); entry != value.end(); ++entry) {
        const auto label = value.is_object() ? json::serialize(entry.key()) + " : " : QByteArray();
        lines << inner + label + written(*entry, inner);
    }

    const QByteArray body = '\n' + lines.join(",\n") + '\n' + indentation;
    return value.is_object() ? '{' + body + '}' : '[' + body + ']';
}

} // namespace

QByteArray prettyPrinted(const json::Value& value)
{
    return written(value, {});
}

std::optional<QByteArray> dataFromDictionary(const json::Value& dictionary)
{
    if (!dictionary.is_object())
        return std::nullopt;
    return prettyPrinted(dictionary);
}

} // namespace kivo::VDJSONSerializer
