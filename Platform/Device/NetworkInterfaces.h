#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace kivo {

struct NetworkInterface {
    enum class Kind { wifi, cellular, tunnel, other };

    QString name;
    Kind kind = Kind::other;
    bool isUp = false;
    QStringList ipv4Addresses;
    QStringList ipv6Addresses;
    /// The kernel's 32-bit counters, which wrap around.
    quint32 bytesReceived = 0;
    quint32 bytesSent = 0;
};

/// How the machine is connected. It sends nothing, and may be used on any thread.
class NetworkInterfaces {
public:
    /// `root` is put before the paths of system files, so that a test can supply its own.
    explicit NetworkInterfaces(QString root = {});
    virtual ~NetworkInterfaces() = default;

    /// No value when the list cannot be read.
    virtual std::optional<std::vector<NetworkInterface>> all() const;

    /// The interface of the preferred default route, IPv4 before IPv6. No value without such a route.
    std::optional<QString> defaultRouteInterface() const;

    NetworkInterface::Kind kindOf(const QString& name) const;

    /// The resolver's IPv4 servers. No value when its configuration cannot be read.
    std::optional<QStringList> nameServers() const;

private:
    QString m_root;
};

} // namespace kivo
