#include "KivoSdk/Services/AuthService/RefreshCookies.h"

#include "Platform/Keychain/Keychain.h"
#include "Sandbox/Keyring/PrivateKeyring.h"
#include "Tests/Support/Awaiting.h"
#include "Tests/Support/KeyringFreeze.h"

#include <gmock/gmock.h>

#include <map>
#include <thread>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace kivo::test {

namespace {

/// A keychain in memory that counts how often it is asked, and can be out of reach.
class CountingKeychain final : public KeychainStorage {
public:
    std::optional<QByteArray> read(KeychainKey key, KeychainScope) const override
    {
        ask();
        const auto found = items.find(key);
        return found == items.end() ? std::nullopt : std::optional(found->second);
    }
    bool exists(KeychainKey key, KeychainScope) const override
    {
        ask();
        return items.contains(key);
    }
    void add(const QByteArray& data, KeychainKey key) override { items[key] = data; }
    void update(const QByteArray& data, KeychainKey key) override { items[key] = data; }
    void delete_(KeychainKey key) override { items.erase(key); }

    std::map<KeychainKey, QByteArray> items;
    mutable int questions = 0;
    bool isOutOfReach = false;

private:
    void ask() const
    {
        ++questions;
        if (isOutOfReach)
            throw KeychainError(KeychainError::Kind::locked);
    }
};

class SilentAnalytics final : public AnalyticsManager {
public:
    void sendEvent(const QString& event, std::optional<AnlyticsViewName>, AnalyticsParameters) override
    {
        events.push_back(event);
    }
    void sendAppeared(AnlyticsViewName) override {}
    void sendDisappeared(AnlyticsViewName) override {}
    void sendRequestStart(const RequestName&) override {}
    void sendRequestResult(const RequestName&, const HttpResponse&) override {}
    void sendRequestResult(const RequestName&, const TransportError&) override {}
    void sendResponseSuccess(const RequestName&) override {}
    void sendRequestError(const SDKError&, const RequestName&) override {}

    QStringList events;
};

class SavedPair : public testing::Test {
protected:
    SavedPair()
    {
        DefaultCookieStorage writer(keychain);
        writer.save(
            {{.cookie = QNetworkCookie("X-Sdk-Id-Key", "id"), .type = CookieType::idKey},
             {.cookie = QNetworkCookie("X-Sdk-Refresh-Data", "data"), .type = CookieType::refreshData}});
        keychain->questions = 0;
    }

    std::shared_ptr<CountingKeychain> keychain = std::make_shared<CountingKeychain>();
    std::shared_ptr<SilentAnalytics> analytics = std::make_shared<SilentAnalytics>();
    RefreshCookies cookies{analytics, std::make_shared<DefaultCookieStorage>(keychain)};
};

TEST_F(SavedPair, IsAskedForOnceUntilItChanges)
{
    await(cookies.fetch());
    EXPECT_TRUE(cookies.areStored());
    EXPECT_THAT(cookies.load(PayStrategy::auto_), SizeIs(2));
    const int questions = keychain->questions;
    await(cookies.fetch());
    EXPECT_TRUE(cookies.areStored());
    EXPECT_THAT(cookies.load(PayStrategy::auto_), SizeIs(2));
    EXPECT_EQ(keychain->questions, questions);
    // Every load is still told.
    EXPECT_THAT(analytics->events, ElementsAre(u"STGetGoodRefresh"_s, u"STGetGoodRefresh"_s));

    cookies.save({QNetworkCookie("X-Sdk-Refresh-Data", "renewed")});
    await(cookies.fetch());
    EXPECT_EQ(cookies.load(PayStrategy::auto_).at(1).value(), "renewed");
}

TEST_F(SavedPair, IsNeverAskedForOutsideAFetch)
{
    EXPECT_FALSE(cookies.areStored());
    EXPECT_THAT(cookies.load(PayStrategy::auto_), IsEmpty());
    EXPECT_EQ(keychain->questions, 0);
}

TEST_F(SavedPair, ThatIsMissingIsAskedForOnceUntilAChange)
{
    keychain->items.erase(KeychainKey::cookieData);
    await(cookies.fetch());
    EXPECT_FALSE(cookies.areStored());
    const int questions = keychain->questions;
    await(cookies.fetch());
    EXPECT_EQ(keychain->questions, questions);

    cookies.save({QNetworkCookie("X-Sdk-Refresh-Data", "renewed")});
    await(cookies.fetch());
    EXPECT_TRUE(cookies.areStored());
}

TEST_F(SavedPair, IsGoneForEveryCopyOnceAnyStorageRemovesIt)
{
    await(cookies.fetch());
    EXPECT_THAT(cookies.load(PayStrategy::auto_), SizeIs(2));
    // As the merchant's logout does while a payment is open.
    DefaultCookieStorage(keychain).removeCookies();
    EXPECT_FALSE(cookies.areStored());
    EXPECT_THAT(cookies.load(PayStrategy::auto_), IsEmpty());
    await(cookies.fetch());
    EXPECT_FALSE(cookies.areStored());
}

TEST_F(SavedPair, IsAskedForAgainWhenTheKeychainWasOutOfReach)
{
    keychain->isOutOfReach = true;
    await(cookies.fetch());
    EXPECT_FALSE(cookies.areStored());
    EXPECT_THAT(cookies.load(PayStrategy::auto_), IsEmpty());
    keychain->isOutOfReach = false;
    await(cookies.fetch());
    EXPECT_TRUE(cookies.areStored());
    EXPECT_THAT(cookies.load(PayStrategy::auto_), SizeIs(2));
}

TEST(SignInPair, IsNeverLeftHalfReplacedWhenTheKeyringStallsBetweenItsCookies)
{
    sandbox::PrivateKeyring keyring;
    const auto storage = std::make_shared<DefaultKeychainStorage>();
    RefreshCookies cookies{std::make_shared<SilentAnalytics>(),
                           std::make_shared<DefaultCookieStorage>(storage)};
    const auto values = [&] {
        await(cookies.fetch());
        QList<QByteArray> found;
        for (const auto& cookie : cookies.load(PayStrategy::auto_))
            found.append(cookie.value());
        return found;
    };
    cookies.save(
        {QNetworkCookie("X-Sdk-Id-Key", "old-id"), QNetworkCookie("X-Sdk-Refresh-Data", "old-data")});
    ASSERT_THAT(values(), ElementsAre("old-id", "old-data"));

    // Frozen once the first cookie is written, for longer than a save may wait for the keyring.
    const KeyringFreezeAtWrite freezing(keyring, keychainWrites::Moment::after);
    cookies.save(
        {QNetworkCookie("X-Sdk-Id-Key", "new-id"), QNetworkCookie("X-Sdk-Refresh-Data", "new-data")});
    ASSERT_TRUE(waitUntil([&] { return freezing.hasFrozen(); }));
    EXPECT_THAT(values(), IsEmpty());
    std::this_thread::sleep_for(Keychain::timeLimit + std::chrono::milliseconds(100));
    keyring.thaw();

    ASSERT_TRUE(waitUntil([&] { return !values().isEmpty(); }));
    EXPECT_THAT(values(), ElementsAre("new-id", "new-data"));
}

} // namespace

} // namespace kivo::test
