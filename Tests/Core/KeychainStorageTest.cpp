/*
 * Checks that secrets live in the keyring across processes and restarts, and that the user
 * identifier stored there is kept, replaced or read again as the keyring allows. The tests use a
 * private keyring that can be locked and restarted, a keychain class with a switchable failure, or
 * no keyring of their own. Loading the identifier is asynchronous, so each test awaits loadUserId
 * before it reads userId.
 */
#include "KivoSdk/Core/KeychainStorage.h"

#include "KivoSdk/Core/LocalSessionIdentifierService.h"
#include "Sandbox/Keyring/PrivateKeyring.h"
#include "Tests/Support/Awaiting.h"
#include "Tests/Support/HostApp.h"

#include <QDirIterator>

#include <gmock/gmock.h>

#include <atomic>

using namespace Qt::StringLiterals;

namespace kivo::test {

namespace {

/// Whether the service is asked to read the identifier ahead, as the setup does, before it is asked for it.
enum class Reading { whenAsked, ahead };

// Builds a new service over a new storage at each call, so an identifier that comes back unchanged
// has come from the keyring and not from an earlier object.
QString userIdOfANewService(Reading reading)
{
    const auto service =
        std::make_shared<DefaultLocalSessionIdentifierService>(std::make_shared<DefaultKeychainStorage>());
    // The read ahead is started but not awaited, so loadUserId has to cope with one that may still
    // be running.
    if (reading == Reading::ahead)
        service->readUserIdAhead();
    await(service->loadUserId());
    return service->userId();
}

TEST(KeychainStorage, SecretsOutliveTheProcessAndAreInNoFile)
{
    const QByteArray cookie = "refresh-cookie-5f1c";
    // This test runs in two processes. The copy started below finds the variable set, stores the
    // cookie and returns here; without the return it would go on to launch a copy of its own.
    if (qEnvironmentVariableIsSet("KIVO_TEST_EARLIER_LAUNCH")) {
        // Saved under the same key as the cookie, so the later read also proves that a second save
        // replaces the first.
        DefaultKeychainStorage().save(u"outdated"_s, KeychainKey::cookieData);
        DefaultKeychainStorage().save(cookie, KeychainKey::cookieData);
        return;
    }

    // Must exist before the launch, so that the other process writes into this keyring.
    sandbox::PrivateKeyring keyring;
    const auto earlierLaunch = HostApp::launchAgain(u"KIVO_TEST_EARLIER_LAUNCH"_s);
    ASSERT_TRUE(earlierLaunch);
    ASSERT_EQ(earlierLaunch->exitCode, 0) << earlierLaunch->errors.constData();
    // After the restart the cookie can only come from what the keyring has kept, not from its
    // running state.
    keyring.restart();

    EXPECT_EQ(DefaultKeychainStorage().read(KeychainKey::cookieData), cookie);
    for (const auto& folder : {QDir::homePath(), keyring.path()}) {
        // Without QDir::Hidden the search would pass over files whose names begin with a dot. The
        // keyring's own folder is searched too, so the cookie must not stand there in plain bytes
        // either.
        for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_FALSE(file.readAll().contains(cookie)) << file.fileName().toStdString();
        }
    }
}

TEST(KeychainStorage, ReadsTheTokenThatTheIdAppShares)
{
    const sandbox::PrivateKeyring keyring;
    const DefaultKeychainStorage storage;
    const auto service = u"norv_id_app_token"_s;

    // The service name is right but the team prefix of the access group is not, so the item must
    // stay invisible.
    Keychain().add({.service = service, .accessGroup = u"OTHERTEAM.org.norv.shared.auth"_s}, "foreign");
    EXPECT_FALSE(storage.exists(KeychainKey::appToken, KeychainScope::sharedAppToken));

    // Now the prefix fits. The account is arbitrary, which shows that the lookup does not depend
    // on it.
    Keychain().add(
        {.service = service, .account = u"any"_s, .accessGroup = u"TESTTEAM.org.norv.shared.auth"_s},
        "token");
    EXPECT_EQ(storage.read(KeychainKey::appToken, KeychainScope::sharedAppToken), "token");
    // The same key without the shared scope must not reach the shared item.
    EXPECT_EQ(storage.read(KeychainKey::appToken), std::nullopt);
}

TEST(UserId, IsKeptAndReplacedOnlyWhenDamaged)
{
    for (const auto reading : {Reading::whenAsked, Reading::ahead}) {
        SCOPED_TRACE(reading == Reading::ahead ? "read ahead" : "read when asked");
        sandbox::PrivateKeyring keyring;
        // These two bytes are not valid UTF-8, so the stored value cannot be an identifier and has
        // to be replaced.
        DefaultKeychainStorage().save(QByteArray("\xff\xfe"), KeychainKey::userId);

        const auto userId = userIdOfANewService(reading);
        EXPECT_THAT(userId.toStdString(), testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
        // The service saves it in the background, and a later call waits for that.
        EXPECT_EQ(DefaultKeychainStorage().read(KeychainKey::userId), userId.toUtf8());

        // With the keyring locked the service makes do with another identifier. It must not
        // overwrite the stored one, which has to come back after the restart.
        keyring.lock();
        EXPECT_NE(userIdOfANewService(reading), userId);
        keyring.restart();
        EXPECT_EQ(userIdOfANewService(reading), userId);
    }
}

/// A keychain that holds an identifier and is out of reach until told otherwise, read on any thread.
class KeychainOutOfReach final : public KeychainStorage {
public:
    std::optional<QByteArray> read(KeychainKey, KeychainScope) const override
    {
        // Counted before the exception, so that a failed read shows up in the count as well.
        ++reads;
        if (isOutOfReach)
            throw KeychainError(KeychainError::Kind::locked);
        return "2F1D4C6E-0B7A-4E58-9C3D-7A1B2C3D4E5F";
    }
    bool exists(KeychainKey, KeychainScope) const override { return true; }
    void add(const QByteArray&, KeychainKey) override {}
    void update(const QByteArray&, KeychainKey) override {}
    void delete_(KeychainKey) override {}

    // Mutable because read is const, and atomic because the test thread polls it while another
    // thread may be reading.
    mutable std::atomic<int> reads = 0;
    std::atomic<bool> isOutOfReach = true;
};

TEST(UserId, IsReadWhenAskedIfTheKeyringWasOutOfReachAtTheReadAhead)
{
    const auto keychain = std::make_shared<KeychainOutOfReach>();
    const auto service = std::make_shared<DefaultLocalSessionIdentifierService>(keychain);
    service->readUserIdAhead();
    // Waits until the read ahead has reached the keychain, then lets pending events run, so the
    // check below comes after the failed attempt.
    ASSERT_TRUE(waitUntil([&] { return keychain->reads == 1; }));
    drainEvents();
    EXPECT_FALSE(service->isUserIdKnown());

    keychain->isOutOfReach = false;
    // The earlier failure must not be remembered as an answer: this call has to go to the keychain
    // again.
    await(service->loadUserId());
    EXPECT_EQ(service->userId(), u"2F1D4C6E-0B7A-4E58-9C3D-7A1B2C3D4E5F"_s);
}

TEST(UserId, IsTheSameForEveryRequestWithoutAKeyring)
{
    // No private keyring is set up here, so the service has to hold on to the identifier it
    // settled on.
    const auto service =
        std::make_shared<DefaultLocalSessionIdentifierService>(std::make_shared<DefaultKeychainStorage>());
    await(service->loadUserId());
    const auto first = service->userId();
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(service->userId(), first);
}

} // namespace

} // namespace kivo::test
