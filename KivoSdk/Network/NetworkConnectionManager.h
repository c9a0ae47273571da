#pragma once

#include "KivoSdk/Core/Assembly.h"
#include "Platform/Connectivity/Connectivity.h"

namespace kivo {

/// Whether the device has a network. Requests do not ask: they are sent, and fail.
class NetworkConnectionManager {
public:
    virtual ~NetworkConnectionManager() = default;
    virtual bool isConnected() const = 0;
};

class DefaultNetworkConnectionManager final : public NetworkConnectionManager {
public:
    bool isConnected() const override { return connectivity::isConnected(); }
};

using NetworkConnectionManagerAssembly =
    FactoryAssembly<NetworkConnectionManager, DefaultNetworkConnectionManager>;

} // namespace kivo
