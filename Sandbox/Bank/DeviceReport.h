#pragma once

#include "Sandbox/Bank/BankSetup.h"

#include <optional>
#include <string>

namespace kivo::sandbox {

/// The smallest "deviceInfo" that the bank accepts, for tests that run no collector.
std::string minimalDeviceReport(const std::string& signingKey = agreed::fingerprintSigningKey);

/// Why the bank would refuse the report: its form, one of its keys or its "LocationHash".
std::optional<std::string> deviceReportDefect(const std::string& text,
                                              const std::string& signingKey = agreed::fingerprintSigningKey);

} // namespace kivo::sandbox
