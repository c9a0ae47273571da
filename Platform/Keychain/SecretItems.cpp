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

bool isLocked(SecretService* service, const gchar* keyringPath)
{
    const Owned<GVariant, g_variant_unref> reply(
        checked(g_dbus_connection_call_sync, g_dbus_proxy_get_connection(G_DBUS_PROXY(service)),
                g_dbus_proxy_get_name(G_DBUS_PROXY(service)), keyringPath, "org.freedesktop.DBus.Properties",
                "Get", g_variant_new("(ss)", "org.freedesktop.Secret.Collection", "Locked"),
                G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE, /*timeout_msec=*/-1));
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

    // The item is asked itself, in our session: libsecret's call that asks the service for it never lets go
    // of what it makes for the call, some one and a half kilobytes a read, for as long as the process lives.
    auto* service = m_search->service;
    if (!secret_service_get_session_dbus_path(service))
        checked(secret_service_ensure_session_sync, service);
    const Owned<GVariant, g_variant_unref> reply(
        checked(g_dbus_connection_call_sync, g_dbus_proxy_get_connection(G_DBUS_PROXY(service)),
                g_dbus_proxy_get_name(G_DBUS_PROXY(service)), m_search->itemPaths.get()[0],
                "org.freedesktop.Secret.Item", "GetSecret",
                g_variant_new("(o)", secret_service_get_session_dbus_path(service)),
                G_VARIANT_TYPE("((oayays))"), G_DBUS_CALL_FLAGS_NONE, /*timeout_msec=*/-1));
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
    const Owned<SecretCollection> keyring(checked(secret_collection_new_for_dbus_path_sync, m_search->service,
                                                  m_search->keyringPath.get(), SECRET_COLLECTION_NONE));
    const Owned<SecretItem> created(checked(secret_item_create_sync, keyring.get(), nullptr,
                                            m_search->attributes.get(), label.toUtf8().constData(),
                                            secretValue(secret).get(), SECRET_ITEM_CREATE_REPLACE));
}

void SecretItems::setSecrets(const QByteArray& secret) const
{
    for (auto* const* path = m_search->itemPaths.get(); path && *path; ++path) {
        const Owned<SecretItem> item(
            checked(secret_item_new_for_dbus_path_sync, m_search->service, *path, SECRET_ITEM_NONE));
        checked(secret_item_set_secret_sync, item.get(), secretValue(secret).get());
    }
}

void SecretItems::removeAll() const
{
    for (auto* const* path = m_search->itemPaths.get(); path && *path; ++path)
        checked(secret_service_delete_item_dbus_path_sync, m_search->service, *path);
}

} // namespace kivo
