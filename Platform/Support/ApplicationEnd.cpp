#include "Platform/Support/ApplicationEnd.h"

#include <QAccessible>
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <initializer_list>
#include <mutex>
#include <utility>

namespace kivo {

namespace {

/// The moments at which a step runs, as a set.
class Moments {
public:
    constexpr Moments(std::initializer_list<EndMoment> moments)
    {
        for (const auto moment : moments)
            m_bits |= 1U << static_cast<unsigned>(moment);
    }
    constexpr bool contains(EndMoment moment) const
    {
        return (m_bits & (1U << static_cast<unsigned>(moment))) != 0;
    }

private:
    unsigned m_bits = 0;
};

struct ListedStep {
    EndStep step;
    Moments moments;
};

using enum EndMoment;

/// The end, in order. The payment is closed first, while the application still works and the merchant may
/// be called, and what the close told the bank leaves next, since no turn is left to send it. Only then do
/// the parts that payments use go: the pages, whose engine ends right after this list, the connections,
/// whose threads need Qt's TLS backend, and the threads that write what must outlive the process. The exit
/// calls nobody and touches nothing that needs the application: it delivers and waits.
constexpr std::array theEnd = {
    ListedStep{EndStep::closePayment, {quit, destruction}},
    ListedStep{EndStep::deliverLastWords, {quit, destruction, exit}},
    ListedStep{EndStep::refuseHandOvers, {destruction}},
    ListedStep{EndStep::takeDownPages, {destruction}},
    ListedStep{EndStep::closeConnections, {destruction, exit}},
    ListedStep{EndStep::awaitTlsLoad, {destruction, exit}},
    ListedStep{EndStep::awaitKeychainSaves, {destruction, exit}},
    ListedStep{EndStep::awaitFiles, {destruction, exit}},
};

constexpr bool listsEveryStepOnce()
{
    std::array<int, theEnd.size()> counts{};
    for (const auto& listed : theEnd)
        ++counts.at(static_cast<std::size_t>(listed.step));
    return std::ranges::all_of(counts, [](int count) { return count == 1; });
}
static_assert(listsEveryStepOnce());

constinit std::atomic<ApplicationPhase> currentPhase = ApplicationPhase::runs;
constinit std::array<std::atomic<EndStepRoutine>, theEnd.size()> routines{};

/// Guards what the application of the moment has been given.
constinit std::mutex registration;
/// Whether the application of the moment runs the list when it is destroyed.
constinit bool isRegistered = false;
/// Whether the application of the moment has had its destruction's steps, or the process its exit's.
constinit std::atomic<bool> hasBeenDestroyed = false;
constinit std::atomic<bool> hasExited = false;

void runAtDestruction()
{
    {
        const std::scoped_lock lock(registration);
        isRegistered = false;
    }
    runApplicationEnd(destruction);
}

void runAtExit()
{
    runApplicationEnd(exit);
}

/// Has the application of the moment run the list at its destruction. An application in its destruction
/// is given nothing: its routines have run, or are running.
void registerWithApplication()
{
    const std::scoped_lock lock(registration);
    if (isRegistered || !QCoreApplication::instance() || QCoreApplication::closingDown())
        return;
    isRegistered = true;
    hasBeenDestroyed = false;
    qAddPostRoutine(&runAtDestruction);
}

void registerAtExit()
{
    [[maybe_unused]] static const bool isRegisteredAtExit = std::atexit(&runAtExit) == 0;
}

#if QT_CONFIG(accessibility)
/// Qt tells of no loop that starts after a quit, nor of the end of `aboutToQuit` or of a loop inside it. Of
/// the two, only `QGuiApplication::exec` sets the root object of accessibility, which it does before its loop
/// turns: so from a quit until then the handler of that root is the SDK's, which passes the root on to the
/// host's handler, or to Qt's own, as if it had never been there.
QAccessible::RootObjectHandler hostsRootHandler = nullptr;
bool isWaitingForLoop = false;

void noticeLoop(QObject* root);

void waitForLoop()
{
    if (std::exchange(isWaitingForLoop, true))
        return;
    hostsRootHandler = QAccessible::installRootObjectHandler(&noticeLoop);
}

void restoreHostsRootHandler()
{
    if (!std::exchange(isWaitingForLoop, false))
        return;
    // A host that put a handler of its own over this one since keeps it.
    if (auto* current = QAccessible::installRootObjectHandler(hostsRootHandler); current != &noticeLoop)
        QAccessible::installRootObjectHandler(current);
}

void noticeLoop(QObject* root)
{
    restoreHostsRootHandler();
    if (currentPhase == ApplicationPhase::quits)
        currentPhase = ApplicationPhase::runs;
    QAccessible::setRootObject(root);
}
#else
/// Without accessibility Qt sets no root object, and nothing tells of a loop that starts after a quit: the
/// application stays in its quit.
void waitForLoop() {}
void restoreHostsRootHandler() {}
#endif

} // namespace

ApplicationPhase applicationPhase()
{
    return currentPhase;
}

void setApplicationPhase(ApplicationPhase phase)
{
    currentPhase = phase;
}

void setEndStep(EndStep step, EndStepRoutine routine)
{
    routines.at(static_cast<std::size_t>(step)) = routine;
    registerWithApplication();
    registerAtExit();
}

void watchApplicationEnd(QCoreApplication* application)
{
    currentPhase = ApplicationPhase::runs;
    registerWithApplication();
    registerAtExit();
    // A call that comes late in the destruction, from a widget that goes with the application, is caught
    // when the application object itself is destroyed.
    QObject::connect(application, &QObject::destroyed, [] { runApplicationEnd(destruction); });
    QObject::connect(application, &QCoreApplication::aboutToQuit, application,
                     [] { runApplicationEnd(quit); });
}

void keepEndFirst()
{
    const std::scoped_lock lock(registration);
    if (!isRegistered)
        return;
    qRemovePostRoutine(&runAtDestruction);
    qAddPostRoutine(&runAtDestruction);
}

void keepFirstAtExit()
{
    if (!hasExited)
        std::atexit(&runAtExit);
}

void runApplicationEnd(EndMoment moment)
{
    switch (moment) {
    case quit:
        if (currentPhase != ApplicationPhase::runs)
            return;
        currentPhase = ApplicationPhase::quits;
        break;
    case destruction:
        // An application destroyed after the exit, a static one, calls nobody either.
        if (hasExited || hasBeenDestroyed.exchange(true))
            return;
        currentPhase = ApplicationPhase::ends;
        restoreHostsRootHandler();
        break;
    case exit:
        if (hasExited.exchange(true))
            return;
        currentPhase = ApplicationPhase::ends;
        break;
    }

    if (moment == quit)
        waitForLoop();
    for (const auto& listed : theEnd) {
        if (!listed.moments.contains(moment))
            continue;
        if (const auto routine = routines.at(static_cast<std::size_t>(listed.step)).load())
            routine(moment);
    }
}

} // namespace kivo
