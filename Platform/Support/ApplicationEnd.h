#pragma once

#include <QCoreApplication>

#include <atomic>

namespace kivo {

/// How far the application of the moment has come towards its end.
enum class ApplicationPhase {
    /// Its event loop turns, or is yet to.
    runs,
    /// Its event loop has returned: no further turn comes unless a new loop starts.
    quits,
    /// It is being destroyed, or has been, and no application has been made since.
    ends,
};

/// May be read on any thread. Only the SDK's own account of the application's end sets it.
ApplicationPhase applicationPhase();
void setApplicationPhase(ApplicationPhase phase);

/// Whether work that waits for a turn of the GUI thread's event loop may wait for ever: a request handed to
/// Qt now, for one, leaves only at a turn.
inline bool takesNoFurtherTurn()
{
    return applicationPhase() != ApplicationPhase::runs;
}

/// What the SDK does when its application ends, in the order in which it must be done: the layer that
/// knows every part of the SDK sets it once. Whatever learns first that the application ends runs it, the
/// web engine's own end among them, which has to come after the SDK's pages are gone. It runs at most once
/// for each application, on the GUI thread; a later call does nothing.
void setApplicationEndSequence(void (*sequence)());
void runApplicationEndSequence();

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
