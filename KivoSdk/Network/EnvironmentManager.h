/*
 * Keeps the chosen environment in memory, as production until it is set otherwise.
 * `DefaultHostManager` asks for it at each gateway lookup, so a change affects the next address
 * requested but not a request already built.
 */
#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "KivoSdk/Public/KEnvironment.h"

namespace kivo {

/// The environment that the merchant chose at setup.
class EnvironmentManager {
public:
    virtual ~EnvironmentManager() = default;

    virtual KEnvironment environment() const = 0;
    virtual void setEnvironment(KEnvironment environment) = 0;
};

class DefaultEnvironmentManager final : public EnvironmentManager {
public:
    KEnvironment environment() const override { return m_environment; }
    void setEnvironment(KEnvironment environment) override { m_environment = environment; }

private:
    KEnvironment m_environment = KEnvironment::production;
};

using EnvironmentManagerAssembly = FactoryAssembly<EnvironmentManager, DefaultEnvironmentManager>;

} // namespace kivo
