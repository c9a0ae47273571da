/*
 * Joins the route groups into one table, finds the entry that fits a request and runs its handler.
 * Finding and running are separate steps: the caller hands the found route, or null, on to
 * dispatch. Handlers refuse by throwing a Refusal, which becomes an ordinary answer here.
 */
#include "Sandbox/Bank/Routes/Routes.h"

#include <algorithm>
#include <ostream>

namespace kivo::sandbox {
namespace {

const Routes& allRoutes()
{
    // Built once, on first use, and never changed, so the pointers that findRoute returns stay
    // valid.
    static const auto routes = [] {
        // The pictures come last: on a server for all hosts, their pattern would hide the others.
        Routes all;
        for (const auto& group : {boundCardRoutes(), codeRoutes(), configurationRoutes(), controlRoutes(),
                                  documentRoutes(), idServiceRoutes(), issuerRoutes(), offerRoutes(),
                                  paymentRoutes(), signInRoutes(), pictureRoutes()})
            all.insert(all.end(), group.begin(), group.end());
        return all;
    }();
    return routes;
}

bool serves(Host host, const Route& route)
{
    // The test gateway also serves the gateway's routes, and the flawed host serves those of every
    // host but control.
    return host == route.host || (host == Host::testGateway && route.host == Host::gateway)
           || (host == Host::flawed && route.host != Host::control);
}

bool matches(std::string_view path, std::string_view pattern)
{
    return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

} // namespace

const Route* findRoute(Host host, const Message& message)
{
    // The first match wins, so a broad pattern has to come after the narrower ones.
    for (const auto& route : allRoutes()) {
        if (serves(host, route) && message.method == route.method && matches(message.path, route.path))
            return &route;
    }
    return nullptr;
}

Answer dispatch(Books& books, const Route* route, Host host, const Message& message)
{
    const auto request = message.method + ' ' + message.path;
    if (!route) {
        books.recordViolation(request + ": no such endpoint on this host");
        return Answer::gatewayError(404, -404, "No such endpoint");
    }

    try {
        // Inside the try block, so that a Refusal thrown before the handler runs is answered too.
        Call call{books, host, message};
        if (route->host == Host::gateway)
            call.requireCommonHeaders();
        return route->handle(call);
    } catch (const Refusal& refusal) {
        // A refusal without a violation text is answered but leaves no record.
        if (!refusal.violation.empty())
            books.recordViolation(request + ": " + refusal.violation);
        return refusal.answer;
    }
}

Answer done()
{
    return jsonAnswer({{"errorCode", "0"}});
}

std::ostream& operator<<(std::ostream& stream, Endpoint endpoint)
{
    const auto route = std::ranges::find(allRoutes(), endpoint, &Route::endpoint);
    return stream << (route == allRoutes().end() ? "unknown" : route->path);
}

} // namespace kivo::sandbox
