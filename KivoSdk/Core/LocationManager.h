#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "Platform/Location/LocationSource.h"

namespace kivo {

/// Resolving this makes the system ask the customer, once, for the location that the fraud monitoring uses.
class LocationManager {
public:
    virtual ~LocationManager() = default;
};

class DefaultLocationManager final : public LocationManager {
public:
    DefaultLocationManager() { m_source.requestUpdate(); }

private:
    LocationSource m_source;
};

using LocationManagerAssembly = FactoryAssembly<LocationManager, DefaultLocationManager>;

} // namespace kivo
