#pragma once

#include <QByteArray>
#include <QVariant>

#include <optional>

namespace kivo {

/// Reads an XML property list whose top level is a dictionary. Dictionaries become `QVariantMap`, arrays
/// `QVariantList`, texts `QString` and Booleans `bool`; any other entry is there with an invalid value.
std::optional<QVariantMap> parsePropertyList(const QByteArray& data);

} // namespace kivo
