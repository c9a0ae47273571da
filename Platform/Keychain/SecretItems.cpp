#include "Platform/Keychain/SecretItems.h"

#include "Platform/Keychain/GLibCalls.h"
#include "Platform/Keychain/SecretConnection.h"

// The calls that reach items by their paths are the part of libsecret that it marks as subject to change.
#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>

#include <string_view>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

using Kind = KeychainError::Kind;

using OwnedValue = Owned<SecretValue, secret_value_unref>;

constexpr auto itemInterface = "org.freedesktop.Secret.Item";

OwnedValue secretValue(const QByteArray& secret)
{
    return OwnedValue(secret_value_new(secret.constData(), secret.size(), "application/octet-stream"));
}

constexpr auto servicePath = "/org/freedesktop/secrets";
constexpr auto serviceInterface = "org.freedesktop.Secret.Service";
/// What the service answers for a prompt when it needs none.
constexpr std::string_view noPrompt = "/";

/// Asks the service's object at `path` over the service's own connection, which is quicker than through an
/// object of libsecret's: that would ask for all its properties first and listen for their changes.
///
/// The call waits for as long as the service takes. A caller that cannot wait leaves the call behind on a
/// thread of its own; a save that nobody waits for must not be lost to a keyring that only paused.
Owned<GVariant, g_variant_unref> ask(SecretService* service, const gchar* path, const gchar* interface,
                                     const gchar* method, GVariant* parameters, const GVariantType* replyType)
{
    return Owned<GVariant, g_variant_unref>(
        checked(g_dbus_connection_call_sync, g_dbus_proxy_get_connection(G_DBUS_PROXY(service)),
                g_dbus_proxy_get_name(G_DBUS_PROXY(service)), path, interface, method, parameters, replyType,
                G_DBUS_CALL_FLAGS_NONE, /*timeout_msec=*/G_MAXINT));
}

/// Asks an item as `ask` does, but answers none when the item has gone meanwhile, as one that another process
/// removed between the search and the question.
std::optional<Owned<GVariant, g_variant_unref>> askItem(SecretService* service, const std::string& path,
                                                        const gchar* interface, const gchar* method,
                                                        GVariant* parameters, const GVariantType* replyType)
{
    GError* error = nullptr;
    Owned<GVariant, g_variant_unref> reply(g_dbus_connection_call_sync(
        g_dbus_proxy_get_connection(G_DBUS_PROXY(service)), g_dbus_proxy_get_name(G_DBUS_PROXY(service)),
        path.c_str(), interface, method, parameters, replyType, G_DBUS_CALL_FLAGS_NONE,
        /*timeout_msec=*/G_MAXINT, nullptr, &error));
    if (const Owned<GError, g_error_free> failure{error}) {
        // The service answers for an object that is not there as for one that has no such method.
        const Owned<gchar, g_free> remote(g_dbus_error_get_remote_error(failure.get()));
        const std::string_view name = remote ? remote.get() : "";
        if (name == "org.freedesktop.DBus.Error.UnknownMethod"
            || name == "org.freedesktop.DBus.Error.UnknownObject")
            return std::nullopt;
        throw KeychainError(Kind::errorStatus, QString::fromUtf8(failure->message));
    }
    return reply;
}

std::string defaultKeyringPath(SecretService* service)
{
    const auto reply = ask(service, servicePath, serviceInterface, "ReadAlias",
                           g_variant_new("(s)", "default"), G_VARIANT_TYPE("(o)"));
    const gchar* path = nullptr;
    g_variant_get(reply.get(), "(&o)", &path);
    if (noPrompt == path)
        throw KeychainError(Kind::errorStatus, u"There is no default keyring."_s);
    return path;
}

std::vector<std::string> pathsOf(GVariant* paths)
{
    std::vector<std::string> result;
    GVariantIter each;
    const gchar* path = nullptr;
    g_variant_iter_init(&each, paths);
    while (g_variant_iter_next(&each, "&o", &path))
        result.emplace_back(path);
    return result;
}

/// A change that the service wants a person to confirm finds the keyring locked, since nobody is asked here.
void expectNoPrompt(GVariant* prompt)
{
    if (noPrompt != g_variant_get_string(prompt, nullptr))
        throw KeychainError(Kind::locked);
}

/// The path of the connection's session, which secrets are sent in. It is opened once for the connection.
const gchar* sessionPath(SecretService* service)
{
    if (!secret_service_get_session_dbus_path(service))
        checked(secret_service_ensure_session_sync, service);
    return secret_service_get_session_dbus_path(service);
}

/// Attributes as the service takes them, a{ss}.
GVariant* attributesVariant(const SecretItems::Attributes& attributes)
{
    GVariantBuilder builder;
    g_variant_builder_init(&builder, G_VARIANT_TYPE("a{ss}"));
    for (const auto& [name, value] : attributes)
        g_variant_builder_add(&builder, "{ss}", name.c_str(), value.c_str());
    return g_variant_builder_end(&builder);
}

bool isLocked(SecretService* service, const gchar* keyringPath)
{
    const auto reply =
        ask(service, keyringPath, "org.freedesktop.DBus.Properties", "Get",
            g_variant_new("(ss)", "org.freedesktop.Secret.Collection", "Locked"), G_VARIANT_TYPE("(v)"));
    const Owned<GVariant, g_variant_unref> value(g_variant_get_child_value(reply.get(), 0));
    const Owned<GVariant, g_variant_unref> locked(g_variant_get_variant(value.get()));
    return !g_variant_is_of_type(locked.get(), G_VARIANT_TYPE_BOOLEAN) || g_variant_get_boolean(locked.get());
}

} // namespace

struct SecretItems::Search {
    SecretService* service = nullptr;
    Attributes attributes;
    /// Known when nothing was found, or once an item was made.
    std::optional<std::string> keyringPath;
    std::vector<std::string> itemPaths;
};

SecretItems::SecretItems(const SecretConnection& connection, const Attributes& attributes)
    : m_search(std::make_unique<Search>())
    , m_connection(connection)
{
    auto& search = *m_search;
    search.attributes = attributes;
    search.service = connection.service();

    // Items are reached by their paths rather than by objects of their own, each of which would cost the
    // service more questions.
    const auto reply =
        ask(search.service, servicePath, serviceInterface, "SearchItems",
            g_variant_new("(@a{ss})", attributesVariant(attributes)), G_VARIANT_TYPE("(aoao)"));
    const Owned<GVariant, g_variant_unref> unlocked(g_variant_get_child_value(reply.get(), 0));
    const Owned<GVariant, g_variant_unref> locked(g_variant_get_child_value(reply.get(), 1));
    if (g_variant_n_children(locked.get()) > 0)
        throw KeychainError(Kind::locked);
    search.itemPaths = pathsOf(unlocked.get());

    // Finding nothing is only an answer when the keyring is open. It is asked each time, because it may have
    // been locked since.
    if (isEmpty()) {
        search.keyringPath = defaultKeyringPath(search.service);
        if (isLocked(search.service, search.keyringPath->c_str()))
            throw KeychainError(Kind::locked);
    }
}

SecretItems::~SecretItems() = default;

bool SecretItems::isEmpty() const
{
    return m_search->itemPaths.empty();
}

std::optional<QByteArray> SecretItems::firstSecret() const
{
    if (isEmpty())
        return std::nullopt;
    return secretOf(m_connection, m_search->itemPaths.front());
}

std::vector<SecretItems::Item> SecretItems::items() const
{
    std::vector<Item> result;
    for (const auto& path : m_search->itemPaths) {
        const auto reply = askItem(m_search->service, path, "org.freedesktop.DBus.Properties", "Get",
                                   g_variant_new("(ss)", itemInterface, "Attributes"), G_VARIANT_TYPE("(v)"));
        // Gone since the search: another process has removed it.
        if (!reply)
            continue;
        const Owned<GVariant, g_variant_unref> value(g_variant_get_child_value(reply->get(), 0));
        const Owned<GVariant, g_variant_unref> attributes(g_variant_get_variant(value.get()));
        Item item{.path = path, .attributes = {}};
        if (g_variant_is_of_type(attributes.get(), G_VARIANT_TYPE("a{ss}"))) {
            GVariantIter each;
            const gchar* name = nullptr;
            const gchar* text = nullptr;
            g_variant_iter_init(&each, attributes.get());
            while (g_variant_iter_next(&each, "{&s&s}", &name, &text))
                item.attributes.emplace(name, text);
        }
        result.push_back(std::move(item));
    }
    return result;
}

QByteArray SecretItems::secretOf(const SecretConnection& connection, const std::string& path)
{
    // The item is asked itself: libsecret's call that asks the service for it never lets go of what it makes
    // for the call, some one and a half kilobytes a read, for as long as the process lives.
    auto* service = connection.service();
    const auto reply = askItem(service, path, itemInterface, "GetSecret",
                               g_variant_new("(o)", sessionPath(service)), G_VARIANT_TYPE("((oayays))"));
    if (!reply)
        throw KeychainError(Kind::itemNotFound);
    const Owned<GVariant, g_variant_unref> encoded(g_variant_get_child_value(reply->get(), 0));
    const OwnedValue value(secret_service_decode_dbus_secret(service, encoded.get()));
    if (!value)
        throw KeychainError(Kind::errorStatus, u"The keyring withholds the secret."_s);

    gsize size = 0;
    const char* bytes = secret_value_get(value.get(), &size);
    return QByteArray(bytes, static_cast<qsizetype>(size));
}

void SecretItems::create(const QString& label, const QByteArray& secret, const Attributes& extra) const
{
    auto& search = *m_search;
    if (!search.keyringPath)
        search.keyringPath = defaultKeyringPath(search.service);
    auto attributes = search.attributes;
    attributes.insert(extra.begin(), extra.end());

    // The session is opened first, since its failure throws, and nothing may throw while the builder holds
    // what it has been given.
    sessionPath(search.service);
    auto* encoded = secret_service_encode_dbus_secret(search.service, secretValue(secret).get());
    // Made in the keyring directly, for an object of libsecret's for the keyring and for the new item would
    // each ask for all their properties first.
    GVariantBuilder properties;
    g_variant_builder_init(&properties, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&properties, "{sv}", "org.freedesktop.Secret.Item.Label",
                          g_variant_new_string(label.toUtf8().constData()));
    g_variant_builder_add(&properties, "{sv}", "org.freedesktop.Secret.Item.Attributes",
                          attributesVariant(attributes));
    const auto reply = ask(
        search.service, search.keyringPath->c_str(), "org.freedesktop.Secret.Collection", "CreateItem",
        g_variant_new("(a{sv}@(oayays)b)", &properties, encoded, /*replace=*/TRUE), G_VARIANT_TYPE("(oo)"));
    const Owned<GVariant, g_variant_unref> prompt(g_variant_get_child_value(reply.get(), 1));
    expectNoPrompt(prompt.get());
}

void SecretItems::setSecrets(const QByteArray& secret) const
{
    auto* service = m_search->service;
    // The secret is encrypted for the session, which must be open first.
    sessionPath(service);
    const Owned<GVariant, g_variant_unref> encoded(
        g_variant_ref_sink(secret_service_encode_dbus_secret(service, secretValue(secret).get())));
    for (const auto& path : m_search->itemPaths)
        ask(service, path.c_str(), itemInterface, "SetSecret", g_variant_new("(@(oayays))", encoded.get()),
            nullptr);
}

void SecretItems::save(const QString& label, const QByteArray& secret) const
{
    if (isEmpty())
        create(label, secret);
    else
        setSecrets(secret);
}

void SecretItems::remove(const SecretConnection& connection, const std::string& path)
{
    const auto reply =
        askItem(connection.service(), path, itemInterface, "Delete", nullptr, G_VARIANT_TYPE("(o)"));
    // Another process has removed it already.
    if (!reply)
        return;
    const Owned<GVariant, g_variant_unref> prompt(g_variant_get_child_value(reply->get(), 0));
    expectNoPrompt(prompt.get());
}

void SecretItems::removeAll() const
{
    for (const auto& path : m_search->itemPaths)
        remove(m_connection, path);
}

} // namespace kivo
