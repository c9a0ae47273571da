#include "Platform/Keychain/SecretConnection.h"

#include "Platform/Keychain/GLibCalls.h"

#include <QByteArray>

#include <libsecret/secret.h>

#include <string>

namespace kivo {

namespace {

struct Shared {
    std::mutex mutex;
    /// Where the bus's notifications for our objects wait between calls, out of the event loop of whichever
    /// thread happens to call.
    Owned<GMainContext, g_main_context_unref> context{g_main_context_new()};
    /// The session bus's address as the environment gave it when it was connected.
    std::string address;
    Owned<SecretService> service;
    /// The unique bus name of the service's process when it was connected, empty when none had the name.
    std::string owner;
};

Shared& shared()
{
    // Never destroyed: a call that was left behind unanswered may still hold it when the process ends.
    static auto* const instance = new Shared;
    return *instance;
}

GDBusConnection* busOf(SecretService* service)
{
    return g_dbus_proxy_get_connection(G_DBUS_PROXY(service));
}

std::string ownerOf(GDBusProxy* proxy)
{
    const Owned<gchar, g_free> owner(g_dbus_proxy_get_name_owner(proxy));
    return owner ? owner.get() : std::string();
}

} // namespace

SecretConnection::SecretConnection()
    : m_lock(shared().mutex)
{
    auto* context = shared().context.get();
    g_main_context_push_thread_default(context);
    while (g_main_context_iteration(context, /*may_block=*/false)) {
    }
}

SecretConnection::~SecretConnection()
{
    auto* context = shared().context.get();
    while (g_main_context_iteration(context, /*may_block=*/false)) {
    }
    g_main_context_pop_thread_default(context);
}

SecretService* SecretConnection::service() const
{
    auto& state = shared();
    // Read for every call, because the process may have been given another session bus meanwhile. GLib finds
    // the bus from it, or from the user's runtime folder when it is not set.
    const auto address = qgetenv("DBUS_SESSION_BUS_ADDRESS").toStdString();
    if (state.service && state.address == address && !g_dbus_connection_is_closed(busOf(state.service.get())))
        return state.service.get();

    forget();
    // By default GLib ends the process when the session bus goes away, at the next turn of the context that
    // the bus was connected in, which is this call's. So the bus is told otherwise before anything is asked
    // of it: a service that fails to open because the bus has just gone must not end the host either.
    const Owned<GDBusConnection> bus(checked(g_bus_get_sync, G_BUS_TYPE_SESSION));
    g_dbus_connection_set_exit_on_close(bus.get(), false);
    // A proxy of our own rather than libsecret's shared one, which would outlive the bus it was made on. The
    // connection is the process's shared one, the bus above: this service cannot be given another.
    Owned<SecretService> service(
        checked(secret_service_open_sync, SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_NONE));

    // Its calls of libsecret's own, such as opening the encrypted session, wait as ours do.
    g_dbus_proxy_set_default_timeout(G_DBUS_PROXY(service.get()), G_MAXINT);
    state.owner = ownerOf(G_DBUS_PROXY(service.get()));
    state.service = std::move(service);
    state.address = address;
    return state.service.get();
}

void SecretConnection::forget() const
{
    auto& state = shared();
    state.service.reset();
    state.address.clear();
    state.owner.clear();
}

bool SecretConnection::hasGone() const
{
    const auto& state = shared();
    if (!state.service)
        return false;
    auto* bus = busOf(state.service.get());
    if (g_dbus_connection_is_closed(bus))
        return true;

    // Asks the bus, because its notice of a new owner may still be on the way.
    GError* error = nullptr;
    const Owned<GVariant, g_variant_unref> reply(g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetNameOwner",
        g_variant_new("(s)", g_dbus_proxy_get_name(G_DBUS_PROXY(state.service.get()))), G_VARIANT_TYPE("(s)"),
        G_DBUS_CALL_FLAGS_NONE, /*timeout_msec=*/-1, nullptr, &error));
    if (const Owned<GError, g_error_free> failure{error})
        return !state.owner.empty();

    const gchar* owner = nullptr;
    g_variant_get(reply.get(), "(&s)", &owner);
    return state.owner != owner;
}

} // namespace kivo
