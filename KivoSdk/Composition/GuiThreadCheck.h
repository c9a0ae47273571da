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

} // namespace kivo
