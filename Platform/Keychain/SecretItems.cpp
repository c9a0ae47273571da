#include "Platform/Keychain/SecretItems.h"

#include "Platform/Keychain/GLibCalls.h"
#include "Platform/Keychain/SecretConnection.h"

// The calls that reach items by their paths are the part of libsecret that it marks as subject to change.
#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>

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

Owned<gchar, g_free> defaultKeyringPath(SecretService* service)
{
    Owned<gchar, g_free> path(
        checked(secret_service_read_alias_dbus_path_sync, service, SECRET_COLLECTION_DEFAULT));
    if (!path)
        throw KeychainError(Kind::errorStatus, u"There is no default keyring."_s);
    return path;
}

/// Asks the service's object at `path` over the service's own connection, which is quicker than through an
/// object of libsecret's: that would ask for all its properties first and listen for their changes.
Owned<GVariant, g_variant_unref> ask(SecretService* service, const gchar* path, const gchar* interface,
                                     const gchar* method, GVariant* parameters, const GVariantType* replyType)
{
    return Owned<GVariant, g_variant_unref>(
        checked(g_dbus_connection_call_sync, g_dbus_proxy_get_connection(G_DBUS_PROXY(service)),
                g_dbus_proxy_get_name(G_DBUS_PROXY(service)), path, interface, method, parameters, replyType,
                G_DBUS_CALL_FLAGS_NONE, /*timeout_msec=*/-1));
}

/// The path of the connection's session, which secrets are sent in. It is opened once for the connection.
const gchar* sessionPath(SecretService* service)
{
    if (!secret_service_get_session_dbus_path(service))
        checked(secret_service_ensure_session_sync, service);
    return secret_service_get_session_dbus_path(service);
}

/// Attributes as the service takes them, a{ss}.
GVariant* attributesVariant(GHashTable* attributes)
{
    GVariantBuilder builder;
    g_variant_builder_init(&builder, G_VARIANT_TYPE("a{ss}"));
    GHashTableIter each;
    gpointer name = nullptr;
    gpointer value = nullptr;
    g_hash_table_iter_init(&each, attributes);
    while (g_hash_table_iter_next(&each, &name, &value))
        g_variant_builder_add(&builder, "{ss}", static_cast<const gchar*>(name),
                              static_cast<const gchar*>(value));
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
    Owned<GHashTable, g_hash_table_unref> attributes{
        g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free)};
    /// Known when nothing was found.
    Owned<gchar, g_free> keyringPath;
    Owned<gchar*, g_strfreev> itemPaths;
};

SecretItems::SecretItems(const SecretConnection& connection, const Attributes& attributes)
    : m_search(std::make_unique<Search>())
{
    auto& search = *m_search;
    for (const auto& [name, value] : attributes)
        g_hash_table_insert(search.attributes.get(), g_strdup(name.c_str()), g_strdup(value.c_str()));
    search.service = connection.service();

    // Items are reached by their paths rather than by objects of their own, each of which would cost the
    // service more questions.
    gchar** unlocked = nullptr;
    gchar** locked = nullptr;
    GError* error = nullptr;
    secret_service_search_for_dbus_paths_sync(search.service, nullptr, search.attributes.get(), nullptr,
                                              &unlocked, &locked, &error);
    search.itemPaths.reset(unlocked);
    const Owned<gchar*, g_strfreev> lockedPaths(locked);
    if (const Owned<GError, g_error_free> failure{error})
        throw KeychainError(Kind::errorStatus, QString::fromUtf8(failure->message));
    if (lockedPaths && *lockedPaths)
        throw KeychainError(Kind::locked);

    // Finding nothing is only an answer when the keyring is open. It is asked each time, because it may have
    // been locked since.
    if (isEmpty()) {
        search.keyringPath = defaultKeyringPath(search.service);
        if (isLocked(search.service, search.keyringPath.get()))
            throw KeychainError(Kind::locked);
    }
}

SecretItems::~SecretItems() = default;

bool SecretItems::isEmpty() const
{
    return !m_search->itemPaths || !*m_search->itemPaths;
}

std::optional<QByteArray> SecretItems::firstSecret() const
{
    if (isEmpty())
        return std::nullopt;

    // The item is asked itself: libsecret's call that asks the service for it never lets go of what it makes
    // for the call, some one and a half kilobytes a read, for as long as the process lives.
    auto* service = m_search->service;
    const auto reply = ask(service, m_search->itemPaths.get()[0], itemInterface, "GetSecret",
                           g_variant_new("(o)", sessionPath(service)), G_VARIANT_TYPE("((oayays))"));
    const Owned<GVariant, g_variant_unref> encoded(g_variant_get_child_value(reply.get(), 0));
    const OwnedValue value(secret_service_decode_dbus_secret(service, encoded.get()));
    if (!value)
        throw KeychainError(Kind::errorStatus, u"The keyring withholds the secret."_s);

    gsize size = 0;
    const char* bytes = secret_value_get(value.get(), &size);
    return QByteArray(bytes, static_cast<qsizetype>(size));
}

void SecretItems::create(const QString& label, const QByteArray& secret) const
{
    if (!m_search->keyringPath)
        m_search->keyringPath = defaultKeyringPath(m_search->service);

    // Made in the keyring directly, for an object of libsecret's for the keyring and for the new item would
    // each ask for all their properties first.
    const Owned<GHashTable, g_hash_table_unref> properties(g_hash_table_new_full(
        g_str_hash, g_str_equal, g_free, reinterpret_cast<GDestroyNotify>(g_variant_unref)));
    g_hash_table_insert(properties.get(), g_strconcat(itemInterface, ".Label", nullptr),
                        g_variant_ref_sink(g_variant_new_string(label.toUtf8().constData())));
    g_hash_table_insert(properties.get(), g_strconcat(itemInterface, ".Attributes", nullptr),
                        g_variant_ref_sink(attributesVariant(m_search->attributes.get())));
    const Owned<gchar, g_free> created(checked(secret_service_create_item_dbus_path_sync, m_search->service,
                                               m_search->keyringPath.get(), properties.get(),
                                               secretValue(secret).get(), SECRET_ITEM_CREATE_REPLACE));
}

void SecretItems::setSecrets(const QByteArray& secret) const
{
    auto* service = m_search->service;
    // The secret is encrypted for the session, which must be open first.
    sessionPath(service);
    const Owned<GVariant, g_variant_unref> encoded(
        g_variant_ref_sink(secret_service_encode_dbus_secret(service, secretValue(secret).get())));
    for (auto* const* path = m_search->itemPaths.get(); path && *path; ++path) {
        ask(service, *path, itemInterface, "SetSecret", g_variant_new("(@(oayays))", encoded.get()), nullptr);
    }
}

void SecretItems::save(const QString& label, const QByteArray& secret) const
{
    if (isEmpty())
        create(label, secret);
    else
        setSecrets(secret);
}

void SecretItems::removeAll() const
{
    for (auto* const* path = m_search->itemPaths.get(); path && *path; ++path)
        checked(secret_service_delete_item_dbus_path_sync, m_search->service, *path);
}

} // namespace kivo
