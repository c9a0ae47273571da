#include "Platform/Http/Courier.h"

#include "Platform/Http/LastWordDelivery.h"
#include "Platform/Http/LastWords.h"
#include "Platform/Http/NetworkRequest.h"
#include "Platform/Support/ApplicationEnd.h"
#include "Platform/Support/Diagnostics.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QSocketNotifier>
#include <QTimer>

#include <sys/eventfd.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

using namespace Qt::StringLiterals;

namespace kivo::courier {

namespace {

using SteadyClock = std::chrono::steady_clock;

/// An abort makes Qt close the connections, which takes it a moment more.
constexpr std::chrono::milliseconds abortAllowance(300);

struct Word {
    HttpRequest request;
    QSslConfiguration tls;
};

/// What the GUI thread shares, under its mutex, with one thread that carries requests until it has none
/// left. Whichever of the two lets go of it last closes the wake-up.
struct Trip {
    Trip() = default;
    ~Trip()
    {
        if (wakeUp >= 0)
            close(wakeUp);
    }
    Q_DISABLE_COPY_MOVE(Trip)

    /// Tells the thread that there is more to do. It reads the event counter of the kernel rather than
    /// Qt's queue of posted events, so that nothing made on the GUI thread crosses over inside Qt.
    void wake() const
    {
        const quint64 one = 1;
        (void)write(wakeUp, &one, sizeof one);
    }

    std::mutex mutex;
    std::condition_variable ended;
    int wakeUp = -1;
    std::deque<Word> waiting;
    /// Once an end has said how long it waits.
    std::optional<SteadyClock::time_point> abortAt;
    std::chrono::milliseconds bound{};
    /// It has nothing left and takes no more words.
    bool isClosing = false;
    /// Its Qt objects are gone, and the thread returns.
    bool hasEnded = false;
};

/// The connections that requests of one trust share. Qt reuses a connection for any request to its host,
/// whatever that request trusts, and a connection keeps the TLS configuration of the request that opened it.
/// So only requests that trust alike share a manager, and none of them waits behind the busy connections of
/// another: a manager takes only as many at once as it opens.
struct Route {
    explicit Route(QSslConfiguration trusting)
        : tls(std::move(trusting))
    {
    }

    QSslConfiguration tls;
    QNetworkAccessManager manager;
    int underWay = 0;
};

struct Carrying {
    std::shared_ptr<Trip> trip;
    std::thread thread;
};

/// The GUI thread's alone.
std::optional<Carrying>& carrying()
{
    // Never destroyed: the process's exit may still find a thread to join.
    static auto& current = *new std::optional<Carrying>;
    return current;
}

/// The thread's own work: sends what it is given, each request over a connection of the thread's own that
/// only requests of its trust share, until nothing is left or an end's bound is reached.
void carry(Trip& trip)
{
    {
        QEventLoop loop;
        // The deliveries go first, while their managers are still there.
        std::deque<Route> routes;
        QObject deliveries;
        QSocketNotifier wakeUp(trip.wakeUp, QSocketNotifier::Read);
        QTimer abortTimer;
        abortTimer.setSingleShot(true);
        // A coarse timer may fire early.
        abortTimer.setTimerType(Qt::PreciseTimer);
        std::chrono::milliseconds endsWait{};
        int underWay = 0;

        const auto routeFor = [&](const QSslConfiguration& tls) -> Route& {
            for (auto& route : routes) {
                if (route.underWay < connectionsOfAManager && route.tls == tls)
                    return route;
            }
            return routes.emplace_back(tls);
        };
        const auto closeIfDone = [&] {
            if (underWay > 0)
                return;
            const std::scoped_lock lock(trip.mutex);
            // The next wake-up brings them.
            if (!trip.waiting.empty())
                return;
            trip.isClosing = true;
            loop.quit();
        };
        const auto take = [&] {
            quint64 count = 0;
            (void)read(trip.wakeUp, &count, sizeof count);
            std::deque<Word> words;
            std::optional<SteadyClock::time_point> abortAt;
            std::chrono::milliseconds bound{};
            {
                const std::scoped_lock lock(trip.mutex);
                words = std::exchange(trip.waiting, {});
                abortAt = trip.abortAt;
                bound = trip.bound;
            }
            for (auto& word : words) {
                auto* route = &routeFor(word.tls);
                ++route->underWay;
                ++underWay;
                new LastWordDelivery(std::move(word.request), word.tls, route->manager, &deliveries,
                                     [&, route] {
                                         --route->underWay;
                                         --underWay;
                                         closeIfDone();
                                     });
            }
            if (abortAt && !abortTimer.isActive()) {
                endsWait = bound;
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(*abortAt - SteadyClock::now());
                abortTimer.start(std::max(left, std::chrono::milliseconds(0)));
            }
            closeIfDone();
        };
        QObject::connect(&abortTimer, &QTimer::timeout, [&] {
            const auto beyond = u"the %1 ms that the application's end waits"_s.arg(endsWait.count());
            for (auto* delivery : deliveries.findChildren<LastWordDelivery*>())
                delivery->abort(beyond);
        });
        QObject::connect(&wakeUp, &QSocketNotifier::activated, take);
        loop.exec();
    }
    {
        const std::scoped_lock lock(trip.mutex);
        trip.hasEnded = true;
    }
    trip.ended.notify_all();
}

/// Joins the thread once it has ended, or leaves it to the process should it not end by `until`.
void retire(Carrying retiring, SteadyClock::time_point until)
{
    auto& trip = *retiring.trip;
    std::unique_lock lock(trip.mutex);
    const bool hasEnded = trip.ended.wait_until(lock, until, [&] { return trip.hasEnded; });
    lock.unlock();
    if (hasEnded) {
        retiring.thread.join();
        return;
    }
    warnFromAnyThread(u"The requests that the application sent as it ended were still under way at its end, "
                      u"and were left to the process."_s);
    retiring.thread.detach();
}

std::optional<Carrying> startCarrying(Word first)
{
    auto trip = std::make_shared<Trip>();
    trip->wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (trip->wakeUp < 0)
        return std::nullopt;
    trip->waiting.push_back(std::move(first));
    trip->wake();
    try {
        std::thread thread([trip] { carry(*trip); });
        return Carrying{std::move(trip), std::move(thread)};
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

} // namespace

void send(HttpRequest request, QSslConfiguration tls)
{
    auto& current = carrying();
    if (current) {
        auto& trip = *current->trip;
        std::unique_lock lock(trip.mutex);
        if (!trip.isClosing) {
            trip.waiting.push_back({std::move(request), std::move(tls)});
            trip.wake();
            return;
        }
        // It has nothing left, so it is soon gone.
        lock.unlock();
        retire(*std::exchange(current, std::nullopt), SteadyClock::now() + abortAllowance);
    }

    const auto path = request.url.path();
    // A thread that finds no application makes no event loop.
    if (QCoreApplication::instance())
        current = startCarrying({std::move(request), std::move(tls)});
    if (!current) {
        warnFromAnyThread(
            u"The request to %1 that the application sent as it ended could not be sent."_s.arg(path));
        return;
    }
    expectLastWords();
    // The thread's connection needs Qt's network statics and OpenSSL until the exit has finished it.
    keepFirstAtExit();
}

void finish(std::chrono::milliseconds bound)
{
    auto& current = carrying();
    if (!current)
        return;
    const auto abortAt = SteadyClock::now() + bound;
    {
        auto& trip = *current->trip;
        const std::scoped_lock lock(trip.mutex);
        if (!trip.abortAt || abortAt < *trip.abortAt) {
            trip.abortAt = abortAt;
            trip.bound = bound;
        }
        trip.wake();
    }
    retire(*std::exchange(current, std::nullopt), abortAt + abortAllowance);
}

} // namespace kivo::courier
