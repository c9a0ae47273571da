/*
 * Reads the memory figures of this process from the status text that Linux keeps under /proc.
 */
#include "Benchmarks/Support/Memory.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace kivo::bench {

namespace {

long statusField(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon keeps a longer field name from matching; `stol` skips the blanks and stops
        // before the unit.
        if (line.starts_with(name + ':'))
            return std::stol(line.substr(name.size() + 1));
    }
    return 0;
}

} // namespace

long peakResidentKilobytes()
{
    return statusField("VmHWM");
}

long residentKilobytes()
{
    malloc_trim(0);
    return statusField("VmRSS");
}

} // namespace kivo::bench
