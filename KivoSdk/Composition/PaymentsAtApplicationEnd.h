#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class QCoreApplication;

namespace kivo {

// What payments do at their application's end. The order of the whole end, and the moments at which each
// step runs, are the list's in `Platform/Support/ApplicationEnd.cpp`; the SDK adds two steps to it. At the
// end of the event loop and at the destruction the open payment is closed at once, and the merchant hears
// of it before the moment has passed. At the destruction what other threads handed over is refused.

/// Adds the SDK's steps to the end of `application`, which the SDK has just learned of, and watches it.
void joinApplicationEnd(QCoreApplication* application);

/// The reason for refusing a pay call now, logged as it is returned: from the end of the application's event
/// loop until that loop runs again, also in a loop that the host runs inside the quit, and while the
/// application is destroyed, no payment could be closed before it would be left open. Null when the call
/// may go on.
std::optional<QString> refusalAtApplicationEnd(QStringView entry);

} // namespace kivo
