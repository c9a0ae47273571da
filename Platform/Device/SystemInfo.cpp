#include "Platform/Device/SystemInfo.h"

#include "Platform/Device/SystemFile.h"

#include <QStringList>

#include <sys/utsname.h>
#include <unistd.h>

#include <ctime>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

utsname kernelNames()
{
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

SystemInfo::SystemInfo(QString root)
    : m_root(std::move(root))
{
}

QString SystemInfo::hostName() const
{
    return QString::fromUtf8(kernelNames().nodename);
}

QString SystemInfo::machineName() const
{
    return QString::fromUtf8(kernelNames().machine);
}

QString SystemInfo::systemVersion() const
{
    constexpr QStringView prefix = u"VERSION_ID=";
    auto release = readSystemFile(m_root + u"/etc/os-release"_s);
    if (!release)
        release = readSystemFile(m_root + u"/usr/lib/os-release"_s);

    for (const auto& line : release.value_or(QString()).split(u'\n')) {
        if (line.startsWith(prefix))
            return line.sliced(prefix.size()).remove(u'"').remove(u'\'');
    }
    return QString::fromUtf8(kernelNames().release);
}

std::optional<QString> SystemInfo::machineId() const
{
    // A system that has not finished its first boot holds a word there, or nothing.
    constexpr qsizetype digitCount = 32;
    for (const auto& path : {u"/etc/machine-id"_s, u"/var/lib/dbus/machine-id"_s}) {
        if (const auto id = readSystemFile(m_root + path); id && id->size() == digitCount)
            return id;
    }
    return std::nullopt;
}

SystemInfo::Seconds SystemInfo::uptime() const
{
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

std::optional<SystemInfo::Seconds> SystemInfo::processStartUptime() const
{
    // The program's name may hold blanks and brackets, so fields are counted from its end.
    constexpr qsizetype startTimeField = 19;
    const auto status = readSystemFile(m_root + u"/proc/self/stat"_s).value_or(QString());
    const auto fields = status.sliced(status.lastIndexOf(u')') + 1).split(u' ', Qt::SkipEmptyParts);

    bool isNumber = false;
    const double ticks = fields.value(startTimeField).toDouble(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return Seconds(ticks / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

} // namespace kivo
