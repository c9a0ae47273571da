#include "Platform/Storage/DeferredFiles.h"

#include "Platform/Support/ApplicationEnd.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace kivo {

namespace {

/// A value that is already stored is left alone, since a real write waits for the disk to take it.
void store(const QString& path, const std::optional<QByteArray>& content)
{
    if (!content) {
        QFile::remove(path);
        return;
    }
    if (QFile stored(path); stored.open(QIODevice::ReadOnly) && stored.readAll() == *content)
        return;

    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(*content);
    file.commit();
}

} // namespace

DeferredFiles& DeferredFiles::ofProcess()
{
    // Never destroyed: a thread that nobody waits for, such as that of a device report, may still write
    // while the process exits.
    static auto& files = *new DeferredFiles;
    return files;
}

DeferredFiles::DeferredFiles()
{
    m_writer.setMaxThreadCount(1);
}

DeferredFiles::~DeferredFiles()
{
    waitUntilWritten();
}

std::optional<std::optional<QByteArray>> DeferredFiles::pending(const QString& path) const
{
    const QMutexLocker lock(&m_mutex);
    if (const auto change = m_pending.find(path); change != m_pending.end())
        return change->second.content;
    return std::nullopt;
}

void DeferredFiles::write(const QString& path, std::optional<QByteArray> content)
{
    QMutexLocker lock(&m_mutex);
    if (const auto change = m_pending.find(path);
        change != m_pending.end() && change->second.content == content)
        return;
    m_pending[path] = {.content = std::move(content), .number = ++m_changes};
    setEndStep(EndStep::awaitFiles, &awaitAtEnd);
    if (std::exchange(m_isWriting, true))
        return;
    if (!m_isExiting) {
        m_writer.start([this] { writePending(); });
        return;
    }
    // Qt may be torn down under a thread that started now.
    lock.unlock();
    writePending();
}

void DeferredFiles::waitUntilWritten()
{
    m_writer.waitForDone();
}

void DeferredFiles::writePending()
{
    while (true) {
        QString path;
        Change change;
        {
            const QMutexLocker lock(&m_mutex);
            if (m_pending.empty()) {
                m_isWriting = false;
                return;
            }
            // The change stays pending while it is written, so that a reader never sees the older file.
            std::tie(path, change) = *std::ranges::min_element(
                m_pending, {}, [](const auto& entry) { return entry.second.number; });
        }
        store(path, change.content);

        const QMutexLocker lock(&m_mutex);
        if (const auto written = m_pending.find(path);
            written != m_pending.end() && written->second.number == change.number)
            m_pending.erase(written);
    }
}

void DeferredFiles::awaitAtEnd(EndMoment moment)
{
    auto& files = ofProcess();
    if (moment == EndMoment::exit) {
        const QMutexLocker lock(&files.m_mutex);
        files.m_isExiting = true;
    }
    files.waitUntilWritten();
}

} // namespace kivo
