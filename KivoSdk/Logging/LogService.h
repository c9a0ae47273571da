#pragma once

#include "KivoSdk/Logging/Log.h"
#include "KivoSdk/Public/KEnvironment.h"

namespace kivo {

class LogService {
public:
    virtual ~LogService() = default;

    /// Switches the log on in the two test environments and off in every other.
    virtual void setup(KEnvironment environment) = 0;
};

class DefaultLogService final : public LogService {
public:
    void setup(KEnvironment environment) override
    {
        Log::setEnabled(environment == KEnvironment::sandboxFakeBankApp
                        || environment == KEnvironment::sandbox);
    }
};

} // namespace kivo
