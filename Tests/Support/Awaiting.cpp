/*
 * Turns the event loop by hand, so that a test can wait for a condition or flush queued work
 * without exec().
 */
#include "Tests/Support/Awaiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

using namespace std::chrono_literals;

void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

namespace kivo::test {

namespace {

void takeTurn(QEventLoop::ProcessEventsFlags flags)
{
    QCoreApplication::processEvents(flags);
    // processEvents alone leaves deleteLater() objects alive while no loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    // A condition may be met by another thread or process, which wakes nobody here.
    QTimer heartbeat;
    heartbeat.start(5ms);

    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        takeTurn(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void drainEvents()
{
    // A chain of events that post each other may need a turn for each link; the bound ends one
    // that never stops.
    constexpr int longestChain = 50;
    for (int turn = 0; turn < longestChain; ++turn)
        takeTurn(QEventLoop::AllEvents);
}

} // namespace kivo::test
