#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace kivo {

// The SDK's services, and the connections and trust anchors that the application's payments share, live on
// the GUI thread without locks, so a public entry called on any other thread must touch none of them.
//
// The GUI thread is that of the application which the SDK saw made on the process's main thread, or which a
// call there found alive, until that application ends. Qt itself cannot be asked on another thread: its
// pointer to the application is a plain read that races with an application being made or ended, and the
// first thread that asks Qt anything becomes Qt's main thread. So while no application is known to be alive
// every thread but the process's main thread counts as off the GUI thread, and the main thread goes on as the
// GUI thread.

/// Whether this is a thread other than the GUI thread.
bool isOffGuiThread();

/// Null on the GUI thread, once whatever other threads handed over before has run there. Otherwise the
/// reason for refusing `entry`, which has just been logged.
std::optional<QString> refusalOffGuiThread(QStringView entry);

/// For an entry that opens a payment, as `refusalOffGuiThread`; on the GUI thread it refuses too from the end
/// of the application's event loop until that loop runs again, and while the application is destroyed (see
/// PaymentsAtApplicationEnd.h).
std::optional<QString> refusalOfPayment(QStringView entry);

/// At the end of the application that the SDK knows: no thread is the GUI thread until the next one, and
/// what other threads handed over and has not run yet is refused, each with a line in the log.
void forgetGuiThread();

/// For an entry that has no answer. On the GUI thread it runs `work` at once, after whatever other threads
/// handed over before. On another thread of an application that is alive it runs `handingOver` there and
/// then, and hands `work` over to the GUI thread, which runs it at its next turn in the order of the
/// hand-overs; both threads log that. What is handed over while that turn runs waits for the next one.
/// Otherwise it refuses `entry` as `refusalOffGuiThread` does, and so does the application's end for a
/// hand-over that it has not run yet. Neither function may throw.
void runOnGuiThread(QStringView entry, std::function<void()> work,
                    const std::function<void()>& handingOver = {});

/// Logs why `entry`, which makes a widget, must be called on the GUI thread, when it is not. Qt builds the
/// widget there all the same, and may end the process over it, so the warning has to come before. Whether it
/// was logged.
bool warnedOfWidgetOffGuiThread(QStringView entry);

} // namespace kivo
