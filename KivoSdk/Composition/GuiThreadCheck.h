#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kivo {

/// The SDK's services, and the connections and trust anchors that the application's payments share, live on
/// the GUI thread without locks, so a public entry called on any other thread must touch none of them. Null
/// on the GUI thread, and without an application, where no thread can be told from the others. Otherwise the
/// reason for refusing `entry`, which has just been logged.
std::optional<QString> refusalOffGuiThread(QStringView entry);

/// Whether this is a thread other than that of the application, if there is one.
bool isOffGuiThread();

/// Logs why `entry`, which makes a widget, must be called on the GUI thread, when it is not. Qt builds the
/// widget there all the same, and may end the process over it, so the warning has to come before. Whether it
/// was logged.
bool warnedOfWidgetOffGuiThread(QStringView entry);

} // namespace kivo
