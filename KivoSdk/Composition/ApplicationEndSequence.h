#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class QCoreApplication;

namespace kivo {

// What the SDK does when its application ends, and in which order, is written down in this one place.
//
// Two moments count. The end of the application's event loop, at `aboutToQuit`, leaves the application and
// its windows there, but no further turn comes unless the merchant starts a loop again. The destruction
// comes next, or without that: Qt runs the application's post routines first, while the windows are still
// on the screen, and the web engine ends in routines of its own, which it adds at its first page and so runs
// before ours unless its plugin runs the sequence first. At either moment the open payment is closed at once,
// and the merchant hears of it before the moment has passed.

/// Watches `application`, which the SDK has just learned of, for its end.
void watchApplicationEnd(QCoreApplication* application);

/// The reason for refusing a pay call now, logged as it is returned: from the end of the event loop until the
/// next turn of events, and while the application is destroyed, no payment could be closed before it would be
/// left open. Null when the call may go on.
std::optional<QString> refusalAtApplicationEnd(QStringView entry);

} // namespace kivo
