#include "Platform/Bundle/PropertyList.h"

#include <plist/plist.h>

#include <cstdlib>
#include <memory>

namespace kivo {

namespace {

/// Reading and freeing recurse once a level. Counting the containers bounds the depth without parsing.
constexpr qsizetype maximumContainers = 2000;

using Allocation = std::unique_ptr<void, decltype(&std::free)>;

QString takeText(char* text)
{
    const Allocation owner(text, &std::free);
    return QString::fromUtf8(text);
}

QVariant toVariant(plist_t node);

QVariantMap toMap(plist_t node)
{
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(node, &iterator);
    const Allocation owner(iterator, &std::free);

    QVariantMap map;
    while (true) {
        char* key = nullptr;
        plist_t entry = nullptr;
        plist_dict_next_item(node, iterator, &key, &entry);
        if (!entry)
            return map;
        map.insert(takeText(key), toVariant(entry));
    }
}

QVariant toVariant(plist_t node)
{
    switch (plist_get_node_type(node)) {
    case PLIST_DICT:
        return toMap(node);
    case PLIST_ARRAY: {
        QVariantList list;
        for (uint32_t i = 0; i < plist_array_get_size(node); ++i)
            list.append(toVariant(plist_array_get_item(node, i)));
        return list;
    }
    case PLIST_STRING: {
        char* text = nullptr;
        plist_get_string_val(node, &text);
        return takeText(text);
    }
    case PLIST_BOOLEAN: {
        uint8_t flag = 0;
        plist_get_bool_val(node, &flag);
        return flag != 0;
    }
    default:
        return {};
    }
}

} // namespace

std::optional<QVariantMap> parsePropertyList(const QByteArray& data)
{
    if (data.count("<dict") + data.count("<array") > maximumContainers)
        return std::nullopt;

    plist_t root = nullptr;
    plist_from_xml(data.constData(), static_cast<uint32_t>(data.size()), &root);
    const std::unique_ptr<void, decltype(&plist_free)> owner(root, &plist_free);
    if (plist_get_node_type(root) != PLIST_DICT)
        return std::nullopt;
    return toMap(root);
}

} // namespace kivo
