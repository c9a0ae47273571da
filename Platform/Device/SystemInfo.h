#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace kivo {

/// What the kernel and the distribution say of this machine. It may be used on any thread.
class SystemInfo final {
public:
    using Seconds = std::chrono::duration<double>;

    /// `root` is put before the paths of system files, so that a test can supply its own.
    explicit SystemInfo(QString root = {});

    QString hostName() const;

    /// The kernel's name for the hardware, such as "x86_64".
    QString machineName() const;

    /// The distribution's version, or the kernel's where the distribution names none.
    QString systemVersion() const;

    /// The installation's identifier. It is confidential: send only what a keyed hash derives from it.
    std::optional<QString> machineId() const;

    /// The time since the system was started, with the time that it slept.
    Seconds uptime() const;

    /// The uptime at which this process was started.
    std::optional<Seconds> processStartUptime() const;

private:
    QString m_root;
};

} // namespace kivo
