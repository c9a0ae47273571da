#include "KivoSdk/Network/CookieStorage.h"

#include "KivoSdk/Logging/Log.h"
#include "KivoSdk/Models/AuthModel.h"
#include "KivoSdk/Models/AuthRefreshModel.h"
#include "KivoSdk/Network/Targets/AuthTarget.h"
#include "Sandbox/Keyring/PrivateKeyring.h"
#include "Tests/Network/NetworkFixture.h"
#include "Tests/Support/Awaiting.h"
#include "Tests/Support/HostApp.h"
#include "Tests/Support/KeyringFreeze.h"

#include <QDirIterator>
#include <QElapsedTimer>

#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;
using namespace testing;

namespace kivo::test {

namespace {

/// Set for the second process, which prints the cookies that it finds.
constexpr auto restartVariable = "KIVO_TEST_RESTARTED_HOST";
constexpr CookieType cookieTypes[] = {CookieType::idKey, CookieType::refreshData};

DefaultCookieStorage makeStorage()
{
    return DefaultCookieStorage(std::make_shared<DefaultKeychainStorage>());
}

/// The paths of the files under `folder` that hold `secret`.
QStringList filesHolding(const QByteArray& secret, const QString& folder)
{
    QStringList paths;
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        if (QFile file(files.next()); file.open(QIODevice::ReadOnly) && file.readAll().contains(secret))
            paths.append(file.fileName());
    }
    return paths;
}

using SavedSignIn = NetworkFixture;

TEST_F(SavedSignIn, SurvivesARestartInTheKeyringAndInNoFile)
{
    if (qEnvironmentVariableIsSet(restartVariable)) {
        for (const auto type : cookieTypes)
            std::puts(makeStorage().cookie(type).value().toRawForm().constData());
        return;
    }

    sandbox::PrivateKeyring keyring;
    Log::setEnabled(true);
    const auto issued = bank.issueRefreshCookies();
    const HttpCookies presented{QNetworkCookie("X-Sdk-Id-Key", issued.idKey.c_str()),
                                QNetworkCookie("X-Sdk-Refresh-Data", issued.refreshData.c_str())};
    const auto session = await(network->request<AuthModel>(AuthTarget::getSessionId({.order = authInfo})));
    const auto answer = await(network->requestWithCookies<AuthRefreshModel>(AuthTarget::auth(
        {.sessionId = session.sessionId.value(), .resourceName = u"shop"_s, .authCookie = presented})));
    Log::setEnabled(false);

    HttpCookies saved;
    for (const auto type : cookieTypes) {
        const auto cookie = std::ranges::find(answer.cookies, cookieName(type), &QNetworkCookie::name);
        ASSERT_NE(cookie, answer.cookies.end());
        makeStorage().save(*cookie, type);
        saved.append(*cookie);
    }
    // A save lands in the background, and anything that asks the keyring after it waits for it.
    ASSERT_TRUE(makeStorage().cookie(CookieType::refreshData));

    keyring.restart();
    const auto restarted = HostApp::launchAgain(QString::fromLatin1(restartVariable));
    ASSERT_TRUE(restarted);
    const auto output = restarted->output.toStdString();

    EXPECT_THAT(filesHolding("sdkAuth", QDir::homePath()), Not(IsEmpty())) << "The log is among the files";
    for (const auto& cookie : saved) {
        EXPECT_THAT(output, HasSubstr(cookie.toRawForm().toStdString()));
        EXPECT_THAT(filesHolding(cookie.value(), QDir::homePath()), IsEmpty());
        EXPECT_THAT(filesHolding(cookie.value(), keyring.path()), IsEmpty());
    }
}

TEST(CookieStorage, ReplacesRemovesAndIgnoresWhatIsNoCookie)
{
    const sandbox::PrivateKeyring keyring;
    auto storage = makeStorage();
    const auto expired =
        QNetworkCookie::parseCookies("a=2; Expires=Wed, 01 Jan 2020 00:00:00 GMT; Secure; SameSite=Lax")
            .at(0);

    // Either cookie is kept only beside the other.
    storage.save(QNetworkCookie("a", "1"), CookieType::refreshData);
    EXPECT_FALSE(storage.cookie(CookieType::refreshData));
    storage.save(QNetworkCookie("i", "1"), CookieType::idKey);
    storage.save(expired, CookieType::refreshData);
    EXPECT_EQ(storage.cookie(CookieType::refreshData), expired);
    EXPECT_EQ(storage.cookie(CookieType::idKey), QNetworkCookie("i", "1"));

    storage.removeCookies();
    EXPECT_FALSE(storage.cookie(CookieType::refreshData));

    for (const auto& item :
         {"junk"_ba, R"({"version":0,"value":"1"})"_ba, R"({"version":0,"name":"a","value":"\r\n"})"_ba}) {
        DefaultKeychainStorage().save(item, KeychainKey::cookieId);
        EXPECT_FALSE(storage.cookie(CookieType::idKey)) << item.toStdString();
    }
}

/// A customer who logs out while the keyring still holds up the sign-in that a payment saved is signed out
/// once the keyring wakes: the removal comes after the save, however late that is.
TEST(CookieStorage, ALogoutAfterALateSaveLeavesNoSignIn)
{
    sandbox::PrivateKeyring keyring;
    auto storage = makeStorage();
    // What a logout costs on this machine at this moment with a keyring that answers: the mark's write and
    // the disk's sync, which a busy disk may make long.
    QElapsedTimer timer;
    timer.start();
    storage.removeCookies();
    const auto usual = std::chrono::milliseconds(timer.elapsed());
    ASSERT_TRUE(waitUntilKeyringAnswers());

    const KeyringFreezeAtWrite freezing(keyring, keychainWrites::Moment::before);
    storage.save({{.cookie = QNetworkCookie("X-Sdk-Id-Key", "id"), .type = CookieType::idKey},
                  {.cookie = QNetworkCookie("X-Sdk-Refresh-Data", "data"), .type = CookieType::refreshData}});
    ASSERT_TRUE(waitUntil([&] { return freezing.hasFrozen(); }));
    // Past the save's time limit, when every call that waits for it fails at once.
    std::this_thread::sleep_for(Keychain::timeLimit + std::chrono::milliseconds(100));

    timer.restart();
    storage.removeCookies();
    // A logout that waited for the frozen keyring would take its whole time limit longer.
    EXPECT_LT(std::chrono::milliseconds(timer.elapsed()), usual + 2 * Keychain::timeLimit / 3);
    keyring.thaw();

    ASSERT_TRUE(waitUntilKeyringAnswers());
    for (const auto type : cookieTypes)
        EXPECT_FALSE(storage.cookie(type));
}

TEST_F(SavedSignIn, UnusableKeyringHoldsUpNeitherTheStorageNorARequest)
{
    const auto expectToCarryOn = [&] {
        QElapsedTimer timer;
        timer.start();
        auto storage = makeStorage();
        storage.save(QNetworkCookie("a", "unsaved-secret"), CookieType::idKey);
        EXPECT_FALSE(storage.cookie(CookieType::idKey));
        storage.removeCookies();
        EXPECT_LT(timer.elapsed(), 3 * Keychain::timeLimit.count());
        EXPECT_THAT(filesHolding("unsaved-secret", QDir::homePath()), IsEmpty());

        assembleServices(bankSettings());
        EXPECT_NO_THROW(await(network->request<AuthModel>(AuthTarget::getSessionId({.order = authInfo}))));
    };

    expectToCarryOn();
    sandbox::PrivateKeyring keyring;
    keyring.lock();
    expectToCarryOn();
    keyring.restart();
    keyring.freeze();
    expectToCarryOn();
    keyring.thaw();
}

} // namespace

} // namespace kivo::test
