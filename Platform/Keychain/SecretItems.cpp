#include "Platform/Keychain/SecretItems.h"

#include "Platform/Keychain/GLibCalls.h"
#include "Platform/Keychain/SecretConnection.h"

#include <libsecret/secret.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

using Kind = KeychainError::Kind;

using OwnedValue = Owned<SecretValue, secret_value_unref>;

OwnedValue secretValue(const QByteArray& secret)
{
    return OwnedValue(secret_value_new(secret.constData(), secret.size(), "application/octet-stream"));
}

} // namespace

struct SecretItems::Search {
    Owned<GHashTable, g_hash_table_unref> attributes{
        g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free)};
    Owned<SecretCollection> keyring;
    std::vector<Owned<SecretItem>> items;
};

SecretItems::SecretItems(const SecretConnection& connection, const Attributes& attributes)
    : m_search(std::make_unique<Search>())
{
    auto& search = *m_search;
    for (const auto& [name, value] : attributes)
        g_hash_table_insert(search.attributes.get(), g_strdup(name.c_str()), g_strdup(value.c_str()));

    auto* service = connection.service();

    // Looked up for every call, so that its locked state is the present one.
    search.keyring.reset(checked(secret_collection_for_alias_sync, service, SECRET_COLLECTION_DEFAULT,
                                 SECRET_COLLECTION_NONE));
    if (!search.keyring)
        throw KeychainError(Kind::errorStatus, u"There is no default keyring."_s);
    if (secret_collection_get_locked(search.keyring.get()))
        throw KeychainError(Kind::locked);

    const Owned<GList, g_list_free> found(
        checked(secret_service_search_sync, service, nullptr, search.attributes.get(), SECRET_SEARCH_ALL));
    for (const auto* link = found.get(); link; link = link->next)
        search.items.emplace_back(static_cast<SecretItem*>(link->data));

    for (const auto& item : search.items) {
        if (secret_item_get_locked(item.get()))
            throw KeychainError(Kind::locked);
    }
}

SecretItems::~SecretItems() = default;

bool SecretItems::isEmpty() const
{
    return m_search->items.empty();
}

std::optional<QByteArray> SecretItems::firstSecret() const
{
    if (isEmpty())
        return std::nullopt;

    auto* item = m_search->items.front().get();
    checked(secret_item_load_secret_sync, item);
    const OwnedValue value(secret_item_get_secret(item));
    if (!value)
        throw KeychainError(Kind::errorStatus, u"The keyring withholds the secret."_s);

    gsize size = 0;
    const char* bytes = secret_value_get(value.get(), &size);
    return QByteArray(bytes, static_cast<qsizetype>(size));
}

void SecretItems::create(const QString& label, const QByteArray& secret) const
{
    const Owned<SecretItem> created(checked(secret_item_create_sync, m_search->keyring.get(), nullptr,
                                            m_search->attributes.get(), label.toUtf8().constData(),
                                            secretValue(secret).get(), SECRET_ITEM_CREATE_REPLACE));
}

void SecretItems::setSecrets(const QByteArray& secret) const
{
    for (const auto& item : m_search->items)
        checked(secret_item_set_secret_sync, item.get(), secretValue(secret).get());
}

void SecretItems::removeAll() const
{
    for (const auto& item : m_search->items)
        checked(secret_item_delete_sync, item.get());
}

} // namespace kivo
