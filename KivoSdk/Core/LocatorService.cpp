/*
 * Holds for each interface either a finished object or the factory that makes it. The first
 * instanceOf swaps the factory for its object, so later calls return that same one.
 */
#include "KivoSdk/Core/LocatorService.h"

#include "Platform/Support/TypeName.h"

namespace kivo {

NotRegistered::NotRegistered(std::type_index interface)
    : std::logic_error(typeName(interface).toStdString() + " is not registered")
{
}

void DefaultLocatorService::store(std::type_index interface, ObjectRegistry entry)
{
    m_store.insert_or_assign(interface, std::move(entry));
}

LocatorService::Instance DefaultLocatorService::instanceOf(std::type_index interface)
{
    const auto found = m_store.find(interface);
    if (found == m_store.end())
        throw NotRegistered(interface);
    if (const auto* instance = std::get_if<Instance>(&found->second))
        return *instance;

    // A copy, because the factory may change the store while it runs.
    const auto factory = std::get<Reference>(found->second);
    // If the factory throws, the entry stays a factory, and the next call runs it again.
    auto instance = factory();
    store(interface, instance);
    return instance;
}

} // namespace kivo
