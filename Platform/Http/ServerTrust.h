#pragma once

#include <QStringList>

#include <functional>

namespace kivo {

/// What the system's check made of the certificates that a server presented.
struct ServerTrust {
    bool isTrusted = false;
    /// The subject of each certificate, the server's own first. Empty for a certificate that names none.
    QStringList subjects;
};

/// Learns of each decision. It cannot change one.
using ServerTrustObserver = std::function<void(const ServerTrust&)>;

} // namespace kivo
