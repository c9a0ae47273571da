#pragma once

#include "KivoSdk/Core/LocatorService.h"
#include "KivoSdk/Logging/MakeLogged.h"

namespace kivo {

/// Registers one service in the locator. The locator outlives all that it builds.
class Assembly {
public:
    virtual ~Assembly() = default;
    virtual void registerIn(LocatorService& locator) const = 0;
};

namespace detail {

template<typename Dependency>
auto resolveDependency(LocatorService& locator)
{
    if constexpr (std::is_same_v<Dependency, LocatorService>)
        return std::ref(locator);
    else
        return locator.resolve<Dependency>();
}

} // namespace detail

/// Builds a service or a presenter. Its constructor gets `arguments`, then a `std::shared_ptr` for each of
/// `Dependencies`; `LocatorService` among them stands for a reference to the locator itself.
template<typename T, typename... Dependencies, typename... Arguments>
std::shared_ptr<T> assemble([[maybe_unused]] LocatorService& locator, Arguments&&... arguments)
{
    return makeLogged<T>(std::forward<Arguments>(arguments)...,
                         detail::resolveDependency<Dependencies>(locator)...);
}

/// Builds the service when it is first asked for.
template<typename Interface, typename Implementation, typename... Dependencies>
class FactoryAssembly final : public Assembly {
public:
    void registerIn(LocatorService& locator) const override
    {
        locator.registerFactory<Interface>(
            [&locator] { return assemble<Implementation, Dependencies...>(locator); });
    }
};

/// Builds the service at once, so its dependencies must be registered before it.
template<typename Interface, typename Implementation, typename... Dependencies>
class BuiltAssembly final : public Assembly {
public:
    void registerIn(LocatorService& locator) const override
    {
        locator.registerInstance<Interface>(assemble<Implementation, Dependencies...>(locator));
    }
};

} // namespace kivo
