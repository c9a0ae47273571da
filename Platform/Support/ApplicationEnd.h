#pragma once

class QCoreApplication;

namespace kivo {

/// How far the application of the moment has come towards its end.
enum class ApplicationPhase {
    /// Its event loop turns, or is yet to.
    runs,
    /// Its event loop has returned: no further turn comes unless the application's loop starts again. A loop
    /// that the host runs inside the quit, such as a dialog's, does not count.
    quits,
    /// It is being destroyed, or has been, or the process exits, and no application has been made since.
    ends,
};

/// May be read on any thread.
ApplicationPhase applicationPhase();
/// The application's end sets it; a test of a layer alone may set it too.
void setApplicationPhase(ApplicationPhase phase);

/// Whether work that waits for a turn of the GUI thread's event loop may wait for ever: a request handed to
/// Qt now, for one, leaves only at a turn.
inline bool takesNoFurtherTurn()
{
    return applicationPhase() != ApplicationPhase::runs;
}

/// The moments of an application's end at which the SDK has work to do.
enum class EndMoment {
    /// The application's event loop has returned (`aboutToQuit`). The application and its windows are still
    /// there, and the merchant may still be called.
    quit,
    /// The application is destroyed, whether its loop ran or not. Its windows are still on the screen.
    destruction,
    /// The process exits short of a kill (`std::exit`, a return from `main`), whatever became of the
    /// application. No code of the merchant's may run then, nor anything that needs the application.
    exit,
};

/// What the SDK does at an application's end, in the order in which it is done: the list in
/// `ApplicationEnd.cpp` says which of them run at which moment. Each layer plugs in the routine of its own
/// steps; a step that nobody plugged in is skipped.
enum class EndStep {
    /// The open payment is closed at once and the merchant answered, while the application still works.
    closePayment,
    /// What the close told the bank, and any other request that nobody waits for and that Qt has not sent,
    /// leaves on a thread of its own, within its bound.
    deliverLastWords,
    /// What other threads handed over to the GUI thread and has not run is refused: it came after the
    /// application's last turn.
    refuseHandOvers,
    /// The web engine deletes what is left of its pages, and their profile, before its own end.
    takeDownPages,
    /// The GUI thread's connections close, and Qt's HTTP threads with them, while Qt's TLS backend is there.
    closeConnections,
    /// The thread that loads the TLS library ahead of the first request is joined.
    awaitTlsLoad,
    /// The keychain's saves that nobody waits for are made.
    awaitKeychainSaves,
    /// The files written behind the caller's back reach the disk.
    awaitFiles,
};

using EndStepRoutine = void (*)(EndMoment moment);

/// Plugs in what `step` does. It also has the end of the application of the moment, and the process's exit,
/// run the list. An application that the process makes later needs that anew, so a layer calls this whenever
/// its step gets work; it is cheap. Any thread.
void setEndStep(EndStep step, EndStepRoutine routine);

/// Watches `application`, which the SDK has just learned of, for the end of its event loop and its
/// destruction. GUI thread only.
void watchApplicationEnd(QCoreApplication* application);

/// Qt runs the routine of an application's destruction that was added last first. So whoever has just made
/// something that adds a routine of its own (the web engine at a page, a host's code at a payment) puts the
/// list's routine first again, and the SDK's end comes before what those routines take down. GUI thread only.
void keepEndFirst();

/// The process's exit runs its hooks in the reverse order of their registration, and the destructors of
/// statics, OpenSSL's cleanup among them, are such hooks. So whoever has just made something that the exit's
/// steps still need (a thread, a connection, the TLS library) registers the list's exit hook again, and the
/// hook runs before they are torn down. It runs once. Any thread.
void keepFirstAtExit();

/// Runs the steps of `moment` now, once for each application (a quit comes again only after the loop has
/// run again) and once a process for the exit. Whatever learns of the moment first calls it: the watch,
/// the web engine, a hook.
void runApplicationEnd(EndMoment moment);

} // namespace kivo
