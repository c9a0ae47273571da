#pragma once

#include "Sandbox/Bank/Routes/Call.h"

#include <string_view>
#include <vector>

namespace kivo::sandbox {

struct Route {
    Endpoint endpoint;
    std::string_view method;
    /// A trailing '*' stands for any rest.
    std::string_view path;
    Answer (*handle)(Call&);
    Host host = Host::gateway;
};

using Routes = std::vector<Route>;

// Each group of endpoints lives in the file of its name.
Routes boundCardRoutes();
Routes codeRoutes();
Routes configurationRoutes();
Routes controlRoutes();
Routes documentRoutes();
Routes idServiceRoutes();
Routes issuerRoutes();
Routes offerRoutes();
Routes paymentRoutes();
Routes pictureRoutes();
Routes signInRoutes();

const Route* findRoute(Host host, const Message& message);
/// Runs the route's handler and turns its refusal, or the lack of a route, into the answer.
Answer dispatch(Books& books, const Route* route, Host host, const Message& message);

inline constexpr auto clientId = "5d0c7e1a-93b4-4f26-8a57-c1e2f3a4b5c6";
inline constexpr auto phoneClientId = "b82f4a6d-1c07-49e3-b5d8-70a9e6c3d214";
inline constexpr auto signInScope = "openid name mobile";

/// The answer of an operation that has nothing to say but that it is done.
Answer done();

} // namespace kivo::sandbox
