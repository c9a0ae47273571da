#pragma once

#include <QStandardPaths>
#include <QString>

namespace kivo {

/// One path component that leads nowhere else, whatever the text holds.
QString pathComponent(const QString& text);

/// The folder of `location` where the SDK keeps the host application's files, apart from other hosts'.
QString hostFolder(QStandardPaths::StandardLocation location);

} // namespace kivo
