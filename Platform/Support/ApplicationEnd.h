#pragma once

#include <QCoreApplication>

#include <atomic>

namespace kivo {

/// Has `routine` run when the application of the moment is destroyed, once however often it is asked.
///
/// Qt runs an application's post routines at its end and forgets them then, so an application that the
/// process makes later is given the routine anew when it is asked for again. Without an application this
/// does nothing.
template<void (*routine)()>
void runAtApplicationEnd()
{
    static constinit std::atomic<bool> isRegistered = false;
    if (QCoreApplication::instance() && !isRegistered.exchange(true)) {
        qAddPostRoutine([] {
            isRegistered = false;
            routine();
        });
    }
}

} // namespace kivo
