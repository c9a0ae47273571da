#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kivo {

/// Writes `text` as the whole file at `path`, or fails with the reason. The text is on the disk when it
/// returns: written whole beside the old file, synced, and only then put in its place, so that a write cut
/// short by a full disk or an end of the process leaves the old file. Qt's save file cannot promise that,
/// since it reports a write that the disk refused from its buffer as done and ignores a failed sync.
///
/// What a writer that died left beside the file is removed first; what a live writer is still writing is
/// not, since each writer locks its own file until it is in place.
std::optional<QString> writeDurably(const QString& path, const QByteArray& text);

} // namespace kivo
