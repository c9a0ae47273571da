#include "Platform/Bundle/PropertyList.h"

#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

/// Reading and freeing recurse once a level.
constexpr int maximumDepth = 64;

/// Reads the element that `reader` has just entered.
QVariant readValue(QXmlStreamReader& reader, int depth);

QVariantMap readDictionary(QXmlStreamReader& reader, int depth)
{
    QVariantMap dictionary;
    while (reader.readNextStartElement()) {
        const bool isKey = reader.name() == u"key";
        const auto key = reader.readElementText();
        if (isKey && reader.readNextStartElement())
            dictionary.insert(key, readValue(reader, depth + 1));
        else
            reader.raiseError(u"A dictionary holds pairs of a key and a value."_s);
    }
    return dictionary;
}

QVariant readValue(QXmlStreamReader& reader, int depth)
{
    const auto kind = reader.name().toString();
    if (depth > maximumDepth) {
        reader.raiseError(u"The list is nested too deeply."_s);
        return {};
    }
    if (kind == u"dict")
        return readDictionary(reader, depth);
    if (kind == u"array") {
        QVariantList list;
        while (reader.readNextStartElement())
            list.append(readValue(reader, depth + 1));
        return list;
    }

    const auto text = reader.readElementText();
    if (kind == u"string")
        return text;
    if (kind == u"true" || kind == u"false")
        return kind == u"true";
    return {};
}

} // namespace

std::optional<QVariantMap> parsePropertyList(const QByteArray& data)
{
    QXmlStreamReader reader(data);
    const auto enter = [&](QStringView element) {
        return reader.readNextStartElement() && reader.name() == element;
    };
    if (!enter(u"plist") || !enter(u"dict"))
        return std::nullopt;

    auto dictionary = readDictionary(reader, 0);
    if (reader.hasError())
        return std::nullopt;
    return dictionary;
}

} // namespace kivo
