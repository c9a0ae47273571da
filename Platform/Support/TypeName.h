#pragma once

#include <QString>

#include <typeindex>

namespace kivo {

/// The type's name as a person would write it, without our namespace.
QString typeName(std::type_index type);

} // namespace kivo
