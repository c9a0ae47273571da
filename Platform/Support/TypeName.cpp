/*
 * Demangles a type's name, falls back to the raw one if that fails, and drops each `kivo::`, those
 * inside template arguments included.
 */
#include "Platform/Support/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace kivo {

QString typeName(std::type_index type)
{
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return QString::fromUtf8(readable ? readable.get() : type.name()).remove(u"kivo::"_s);
}

} // namespace kivo
