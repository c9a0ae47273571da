#pragma once

#include "Platform/Support/ApplicationEnd.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QThreadPool>

#include <cstdint>
#include <map>
#include <optional>

namespace kivo {

/// Small files that are written or removed on a thread of their own, so that the caller never waits for the
/// disk. They are written in the order asked, the last change of a file standing for the earlier ones, and
/// what is yet to be written is what the process reads. An application that quits waits for the writes
/// first, and so does the process at its end.
class DeferredFiles final {
public:
    /// The one of the process, whose writes all take turns on one thread. It is never destroyed. Once the
    /// process has begun to exit, no thread is started for a write: the thread that asks for one makes it,
    /// unless the writes under way take it along.
    static DeferredFiles& ofProcess();

    DeferredFiles();
    ~DeferredFiles();
    Q_DISABLE_COPY_MOVE(DeferredFiles)

    /// The content that the file is to have, or no content when it is to be removed. No value when nothing
    /// is pending for it, and the file on the disk is what counts.
    std::optional<std::optional<QByteArray>> pending(const QString& path) const;

    /// Replaces the file with `content`, or removes it when there is none, soon.
    void write(const QString& path, std::optional<QByteArray> content);

    /// Returns when everything asked for so far is on the disk.
    void waitUntilWritten();

private:
    struct Change {
        std::optional<QByteArray> content;
        std::uint64_t number = 0;
    };

    void writePending();
    /// The process's exit, or its application's end, waits for what is written.
    static void awaitAtEnd(EndMoment moment);

    mutable QMutex m_mutex;
    std::map<QString, Change> m_pending;
    std::uint64_t m_changes = 0;
    bool m_isWriting = false;
    /// Set when the process exits, after which no thread of the pool is started.
    bool m_isExiting = false;
    QThreadPool m_writer;
};

} // namespace kivo
