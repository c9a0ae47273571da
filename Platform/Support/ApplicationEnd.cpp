#include "Platform/Support/ApplicationEnd.h"

namespace kivo {

namespace {

constinit std::atomic<ApplicationPhase> phase = ApplicationPhase::runs;
constinit std::atomic<void (*)()> endSequence = nullptr;

} // namespace

ApplicationPhase applicationPhase()
{
    return phase;
}

void setApplicationPhase(ApplicationPhase next)
{
    phase = next;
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
