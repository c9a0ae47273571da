#pragma once

#include "Fingerprint/FPSnapshot.h"
#include "Platform/Location/LocationSource.h"

namespace kivo {

class FPGPSLocationHelper final {
public:
    /// What is known now. The first call asks for one fix, and with it for permission, and waits for neither.
    FPLocation read();

    static FPLocation locationOf(const LocationStatus& status);

private:
    LocationSource m_source{LocationSource::Accuracy::best};
    bool m_hasAsked = false;
};

} // namespace kivo
