#include "Platform/Keychain/MarkTurn.h"

#include "Platform/Keychain/OwnFolder.h"
#include "Platform/Keychain/WriteWatch.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace kivo {

namespace {

using Clock = std::chrono::steady_clock;

/// How often a waiter tries the lock again. A mark's write takes a few milliseconds.
constexpr std::chrono::milliseconds pollInterval{2};

/// Begins the note of a waiter that went on past a holder.
constexpr QByteArrayView pastPrefix = "past ";

/// The size of every note, so that each write replaces the one before whole.
constexpr qsizetype noteSize = 41;

/// The note of one taking of the turn.
QByteArray freshNote()
{
    const auto note =
        QByteArray::number(getpid()) + ' ' + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    return note.leftJustified(noteSize - 1, ' ') + '\n';
}

/// What a waiter whose own note is `note` leaves when it goes on past the holder. It is not the holder's
/// note, so the holder finds that its turn was not its own; and it begins as no holder's note does, since the
/// holder is the same, so that no other waiter counts its bound afresh from it.
QByteArray pastNote(const QByteArray& note)
{
    return (pastPrefix.toByteArray() + note.trimmed()).leftJustified(note.size() - 1, ' ') + '\n';
}

/// The note at the start of the file. What follows it is left over from elsewhere, since no note is longer,
/// and would tell a holder from its own note falsely if it were read too.
QByteArray noteIn(int file)
{
    QByteArray note(noteSize, '\0');
    const auto size = pread(file, note.data(), note.size(), 0);
    note.resize(size > 0 ? size : 0);
    return note;
}

void leaveNote(int file, const QByteArray& note)
{
    // A note that cannot be written is not tried again. A holder's own note that is missing makes its check
    // that the turn is still its own fail, so a save that marks afresh saves nothing under the fresh mark;
    // and waiters count on from the note before it, so they may go past this holder sooner than the bound
    // after it took the turn. A waiter's note that is missing leaves only the holder's check of how long it
    // has held the turn to tell it that it was gone past.
    [[maybe_unused]] const auto written = pwrite(file, note.constData(), note.size(), 0);
}

} // namespace

MarkTurn::MarkTurn(const QString& path)
    : m_note(freshNote())
{
    // The lock is written to, so it must be a file of the folder's own: a link, or a name that another
    // holds too, would have the note written over a file of the user's elsewhere, and a FIFO may block.
    const OwnFolder folder(QFileInfo(path).path());
    if (!folder.isOpen())
        return;
    m_file = openat(folder.descriptor(), QFile::encodeName(QFileInfo(path).fileName()).constData(),
                    O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (m_file < 0)
        return;
    if (!isOwnPlainFile(m_file)) {
        close(m_file);
        m_file = -1;
        return;
    }

    // The holder notes each taking of the turn, so a waiter counts the bound from the moment that it sees the
    // present holder's note, and a holder that was stopped meanwhile is told from a row of quick ones. A note
    // of a waiter that went past the holder names no new holder, so it starts no count afresh: else every
    // waiter that goes past would hold up the others for one more bound.
    auto lastNote = noteIn(m_file);
    auto deadline = Clock::now() + bound;
    for (;;) {
        if (flock(m_file, LOCK_EX | LOCK_NB) == 0) {
            leaveNote(m_file, m_note);
            m_takenAt = Clock::now();
            m_isHeld = true;
            return;
        }
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return;
        markTurns::watch();
        if (auto note = noteIn(m_file); note != lastNote) {
            if (!note.startsWith(pastPrefix))
                deadline = Clock::now() + bound;
            lastNote = std::move(note);
        } else if (Clock::now() >= deadline) {
            // Past the holder: it finds this note when it looks, and knows that its turn was not its own.
            leaveNote(m_file, pastNote(m_note));
            return;
        }
        std::this_thread::sleep_for(pollInterval);
    }
}

MarkTurn::~MarkTurn()
{
    if (m_file >= 0)
        close(m_file);
}

bool MarkTurn::isStillAlone() const
{
    return m_isHeld && Clock::now() - m_takenAt <= bound && noteIn(m_file) == m_note;
}

} // namespace kivo
