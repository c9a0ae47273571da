#include "KivoSdk/Composition/GuiThreadCheck.h"

#include "KivoSdk/Composition/PaymentsAtApplicationEnd.h"
#include "Platform/Support/Diagnostics.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <utility>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

void warn(const QString& reason)
{
    // The SDK's own log keeps its state on the GUI thread; the system log may be written from any thread.
    qCWarning(diagnostics).noquote() << reason;
}

QString refuse(QStringView entry)
{
    auto reason =
        u"%1 was called on a thread other than the GUI thread, and did nothing. Call the SDK on the "
        u"thread of the QApplication."_s.arg(entry);
    warn(reason);
    return reason;
}

pid_t currentThreadId()
{
    static thread_local const pid_t id = gettid();
    return id;
}

/// On Linux the process's main thread is the one whose thread identifier is the process's.
bool isMainThread()
{
    return currentThreadId() == getpid();
}

/// The thread identifier of the application that the SDK knows to be alive, else 0.
constinit std::atomic<pid_t> guiThreadId = 0;

struct HandOver {
    QString entry;
    std::function<void()> work;
};

/// What other threads hand over to the application's thread. They wake it through an event counter of the
/// kernel rather than through Qt's queue of posted events: that way nothing made on their thread crosses
/// over inside Qt, whose own locks a race detector of the SDK's build cannot see.
struct HandOvers {
    std::mutex mutex;
    std::deque<HandOver> waiting;
    /// How many were handed over in all, and how many of those the GUI thread has taken from `waiting`.
    std::uint64_t handedOver = 0;
    std::uint64_t taken = 0;
    /// The event counter while an application is alive, else -1.
    int wakeUp = -1;
    /// The GUI thread's alone.
    QSocketNotifier* notifier = nullptr;
};

HandOvers& handOvers()
{
    // Never destroyed: another thread may hand over while the process exits.
    static auto& handOvers = *new HandOvers;
    return handOvers;
}

/// Runs what other threads had handed over by now. What they hand over meanwhile waits for the next wake-up,
/// which their event counter brings after a turn of the event loop: threads that hand over faster than the
/// work runs must not keep the GUI thread from its events.
void runHandedOver()
{
    auto& state = handOvers();
    std::uint64_t until = 0;
    {
        const std::scoped_lock lock(state.mutex);
        until = state.handedOver;
    }
    for (;;) {
        HandOver next;
        {
            const std::scoped_lock lock(state.mutex);
            if (state.taken >= until || state.waiting.empty())
                return;
            next = std::move(state.waiting.front());
            state.waiting.pop_front();
            ++state.taken;
        }
        // One at a time, since the work may call an entry which runs the rest before it goes on.
        next.work();
    }
}

void learnOfApplication(QCoreApplication* application)
{
    auto& state = handOvers();
    const std::scoped_lock lock(state.mutex);
    state.wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (state.wakeUp >= 0) {
        state.notifier = new QSocketNotifier(state.wakeUp, QSocketNotifier::Read);
        QObject::connect(state.notifier, &QSocketNotifier::activated, application, [] {
            quint64 count = 0;
            (void)read(handOvers().wakeUp, &count, sizeof count);
            runHandedOver();
        });
    } else {
        qCWarning(diagnostics) << "The SDK cannot take calls from other threads in this application.";
    }
    guiThreadId = currentThreadId();
    joinApplicationEnd(application);
}

/// Whether `work` was handed over.
bool handOver(QStringView entry, std::function<void()>& work, const std::function<void()>& handingOver)
{
    if (guiThreadId == 0)
        return false;
    // Outside the lock, since it may wait for the disk, and the GUI thread and the other threads must not
    // wait for it. Should the application end meanwhile, the work is refused, and what this did holds all
    // the same.
    if (handingOver)
        handingOver();

    auto& state = handOvers();
    const std::scoped_lock lock(state.mutex);
    if (guiThreadId == 0 || state.wakeUp < 0)
        return false;
    state.waiting.push_back({entry.toString(), std::move(work)});
    ++state.handedOver;
    const quint64 one = 1;
    (void)write(state.wakeUp, &one, sizeof one);
    return true;
}

/// Learns of each application as it is made, so that a call on another thread may be handed over before the
/// first call on the GUI thread. A library loaded later learns of it at that first call.
void learnOfNewApplication()
{
    (void)isOffGuiThread();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(learnOfNewApplication)

bool isOffGuiThread()
{
    if (const pid_t gui = guiThreadId)
        return gui != currentThreadId();
    if (!isMainThread())
        return true;

    // The main thread makes and ends the application, so it may read Qt's pointer to it.
    auto* application = QCoreApplication::instance();
    if (!application || QCoreApplication::closingDown())
        return false;
    if (application->thread() != QThread::currentThread())
        return true;
    learnOfApplication(application);
    return false;
}

std::optional<QString> refusalOffGuiThread(QStringView entry)
{
    if (isOffGuiThread())
        return refuse(entry);
    runHandedOver();
    return std::nullopt;
}

std::optional<QString> refusalOfPayment(QStringView entry)
{
    if (isOffGuiThread())
        return refuse(entry);
    if (auto reason = refusalAtApplicationEnd(entry))
        return reason;
    runHandedOver();
    return std::nullopt;
}

void forgetGuiThread()
{
    auto& state = handOvers();
    std::deque<HandOver> unrun;
    {
        const std::scoped_lock lock(state.mutex);
        guiThreadId = 0;
        delete std::exchange(state.notifier, nullptr);
        if (state.wakeUp >= 0)
            close(std::exchange(state.wakeUp, -1));
        unrun = std::exchange(state.waiting, {});
        state.taken = state.handedOver;
    }
    for (const auto& handOver : unrun) {
        warn(u"%1 was handed over to the GUI thread, whose application ended before it could run it, and did "
             u"nothing."_s.arg(handOver.entry));
    }
}

void runOnGuiThread(QStringView entry, std::function<void()> work, const std::function<void()>& handingOver)
{
    if (!isOffGuiThread()) {
        runHandedOver();
        work();
    } else if (handOver(entry, work, handingOver)) {
        qCInfo(diagnostics).noquote()
            << u"%1 was called on a thread other than the GUI thread, and was handed over to it."_s.arg(
                   entry);
    } else {
        (void)refuse(entry);
    }
}

bool warnedOfWidgetOffGuiThread(QStringView entry)
{
    if (!isOffGuiThread())
        return false;

    warn(u"%1 was called on a thread other than the GUI thread, where Qt cannot make a widget. Make it on "
         u"the thread of the QApplication."_s.arg(entry));
    return true;
}

} // namespace kivo
