#pragma once

#include "Platform/Device/NetworkInterfaces.h"
#include "Platform/Device/Telephony.h"

namespace kivo {

/// The machine's connection at the moment the provider is made. The verifier expects the trailing blanks in
/// some of these texts.
class FPNetworkInfoProvider final {
public:
    FPNetworkInfoProvider(const NetworkInterfaces& network, RadioTechnology radioTechnology);

    /// A cable is "unknown": the report has no word for it.
    QString getConnectedNetworkType() const;
    QString getConnectedCellNetworkType() const;

    QString getDNSAddressesString() const;
    QString getIPAddressV4() const;
    QString getIPAddressV6() const;
    bool isVpnOn() const;

private:
    std::vector<NetworkInterface> m_interfaces;
    /// The interface of the default route.
    std::optional<NetworkInterface> m_connection;
    std::optional<QStringList> m_nameServers;
    RadioTechnology m_radioTechnology;
};

} // namespace kivo
