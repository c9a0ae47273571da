#include "Platform/Support/ApplicationEnd.h"

namespace kivo {

namespace {

constinit std::atomic<ApplicationPhase> currentPhase = ApplicationPhase::runs;
constinit std::atomic<void (*)()> endSequence = nullptr;

} // namespace

ApplicationPhase applicationPhase()
{
    return currentPhase;
}

void setApplicationPhase(ApplicationPhase phase)
{
    currentPhase = phase;
}

void setApplicationEndSequence(void (*sequence)())
{
    endSequence = sequence;
}

void runApplicationEndSequence()
{
    // The sequence itself knows whether it has run for this application.
    if (auto* sequence = endSequence.load())
        sequence();
}

} // namespace kivo
