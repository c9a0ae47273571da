#include "Platform/Keychain/KeychainSet.h"

#include "Platform/Bundle/Bundle.h"
#include "Platform/Keychain/SecretConnection.h"
#include "Platform/Keychain/SecretItems.h"
#include "Platform/Storage/HostFolder.h"
#include "Sandbox/Keyring/PrivateKeyring.h"
#include "Tests/Support/Awaiting.h"
#include "Tests/Support/KeyringFreeze.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;
using testing::ElementsAre;

namespace kivo::test {

namespace {

using Removal = KeychainSet::Removal;

const QList<KeychainQuery> members{{.service = u"shop"_s, .account = u"one"_s},
                                   {.service = u"shop"_s, .account = u"two"_s}};
const auto setName = u"pair"_s;

QString markFolder()
{
    return hostFolder(QStandardPaths::GenericDataLocation) + u"/Keychain"_s;
}

QString markPath()
{
    return markFolder() + u"/"_s + setName + u".removed"_s;
}

void writeFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

/// The values that a read of the set finds, or none.
std::optional<QList<QByteArray>> valuesOf(const KeychainSet& set)
{
    const auto save = set.read();
    return save ? std::optional(save->values) : std::nullopt;
}

/// Items as a version that numbered its saves by the clock left them, without a stamp; number 0 stands for
/// the version before, which saved each item on its own.
void saveAsEarlierVersion(qint64 number, const QByteArray& first, const QByteArray& second)
{
    SecretConnection::use([&](const SecretConnection& connection) {
        for (const auto& [member, value] : {std::pair(members[0], first), std::pair(members[1], second)}) {
            const SecretItems items(connection, {{"host-application", Bundle::hostIdentity().toStdString()},
                                                 {"service", member.service->toStdString()},
                                                 {"account", member.account->toStdString()}});
            items.removeAll();
            SecretItems::Attributes numbered;
            if (number > 0)
                numbered["generation"] = std::to_string(number);
            items.create(u"earlier"_s, value, numbered);
        }
        return 0;
    });
}

/// Whether the keyring itself holds any item of the set.
bool keyringHoldsAny()
{
    const Keychain keychain;
    return keychain.exists(members[0]) || keychain.exists(members[1]);
}

/// Has the file system refuse this process's writes for as long as it lives, as a full disk does.
class RefusedWrites final {
public:
    RefusedWrites()
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_limit);
        auto refusing = m_limit;
        refusing.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &refusing);
    }
    ~RefusedWrites()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_signal);
    }
    Q_DISABLE_COPY_MOVE(RefusedWrites)

private:
    rlimit m_limit{};
    void (*m_signal)(int) = nullptr;
};

} // namespace

TEST(KeychainSet, ARemovalSupersedesEverySaveAndEveryTicketBeforeIt)
{
    sandbox::PrivateKeyring keyring;
    const KeychainSet set(setName, members);
    ASSERT_TRUE(set.saveWithoutWaiting({"a1", "b1"}));
    EXPECT_THAT(valuesOf(set), testing::Optional(ElementsAre("a1", "b1")));

    const auto beforeRemoval = set.ticket();
    const auto read = set.read();
    ASSERT_TRUE(read);
    EXPECT_EQ(set.remove(), Removal::noted);
    EXPECT_TRUE(set.isSuperseded(*read));
    EXPECT_EQ(valuesOf(set), std::nullopt);
    // An answer to a request that left before the removal belongs to the sign-in that it ended.
    EXPECT_FALSE(set.saveWithoutWaiting({"a2", "b2"}, beforeRemoval));
    EXPECT_EQ(valuesOf(set), std::nullopt);

    ASSERT_TRUE(set.saveWithoutWaiting({"a3", "b3"}));
    // What an interrupted write of the mark leaves beside it is never read for it.
    writeFile(markPath() + u".Qx81Zt"_s, "unfinished");
    EXPECT_THAT(valuesOf(set), testing::Optional(ElementsAre("a3", "b3")));
}

TEST(KeychainSet, SavesOfEarlierVersionsCountUntilTheirMarkOrTheFirstRemoval)
{
    sandbox::PrivateKeyring keyring;
    const KeychainSet set(setName, members);
    struct Case {
        const char* what;
        std::optional<QByteArray> mark;
        qint64 number;
        bool counts;
    };
    const Case cases[] = {
        {"saved item by item, never removed", std::nullopt, 0, true},
        {"numbered, never removed", std::nullopt, 1'000, true},
        {"numbered after the last removal", "500", 1'000, true},
        {"numbered up to the last removal", "1000", 1'000, false},
        {"numbered before the last removal", "2000\n", 1'000, false},
        {"saved item by item before a removal", "2000", 0, false},
        {"under a removal of this version", "removal 0123456789abcdef", 1'000, false},
        {"under a mark cut short", "", 1'000, false},
        {"under a mark that is no mark", "removed", 1'000, false},
    };
    for (const auto& [what, mark, number, counts] : cases) {
        SCOPED_TRACE(what);
        QFile::remove(markPath());
        if (mark)
            writeFile(markPath(), *mark);
        saveAsEarlierVersion(number, "early-one", "early-two");
        EXPECT_EQ(valuesOf(set).has_value(), counts);

        // Whatever the disk held, a removal and a save of this version leave only the new save.
        EXPECT_EQ(set.remove(), Removal::noted);
        EXPECT_EQ(valuesOf(set), std::nullopt);
        ASSERT_TRUE(set.saveWithoutWaiting({"one", "two"}));
        EXPECT_THAT(valuesOf(set), testing::Optional(ElementsAre("one", "two")));
    }
}

TEST(KeychainSet, AMarkThatCannotBeReadSupersedesEverySaveUntilTheNextSaveMarksAfresh)
{
    sandbox::PrivateKeyring keyring;
    const KeychainSet set(setName, members);
    ASSERT_TRUE(set.saveWithoutWaiting({"a1", "b1"}));
    ASSERT_TRUE(valuesOf(set));
    const auto beforeDamage = set.ticket();

    writeFile(markPath(), "");
    EXPECT_EQ(valuesOf(set), std::nullopt);
    // A removal may have left that mark since the ticket was taken.
    EXPECT_FALSE(set.saveWithoutWaiting({"a2", "b2"}, beforeDamage));
    EXPECT_EQ(valuesOf(set), std::nullopt);

    ASSERT_TRUE(set.saveWithoutWaiting({"a3", "b3"}));
    EXPECT_THAT(valuesOf(set), testing::Optional(ElementsAre("a3", "b3")));

    // A removal under such a mark that the disk refused leaves the mark as it was; a ticket taken before it
    // must not be let through by the fresh mark of a disk that takes writes again.
    writeFile(markPath(), "");
    const auto beforeRefusedRemoval = set.ticket();
    {
        const RefusedWrites refused;
        EXPECT_EQ(set.remove(), Removal::madeInKeyring);
    }
    EXPECT_FALSE(set.saveWithoutWaiting({"a4", "b4"}, beforeRefusedRemoval));
    EXPECT_EQ(valuesOf(set), std::nullopt);
    ASSERT_TRUE(set.saveWithoutWaiting({"a5", "b5"}));
    EXPECT_THAT(valuesOf(set), testing::Optional(ElementsAre("a5", "b5")));
}

TEST(KeychainSet, ARemovalThatTheDiskRefusesIsMadeInTheKeyringBeforeItReturnsOrSaysThatItIsNot)
{
    sandbox::PrivateKeyring keyring;
    const KeychainSet set(setName, members);
    enum class Refusal { folderTakenByAFile, writeRefused };
    for (const auto refusal : {Refusal::folderTakenByAFile, Refusal::writeRefused}) {
        for (const bool isKeyringFrozen : {false, true}) {
            SCOPED_TRACE(testing::Message() << (refusal == Refusal::writeRefused ? "write refused" : "file")
                                            << (isKeyringFrozen ? ", keyring frozen" : ""));
            ASSERT_TRUE(set.saveWithoutWaiting({"a", "b"}));
            ASSERT_TRUE(valuesOf(set));
            const auto beforeRemoval = set.ticket();
            if (isKeyringFrozen)
                keyring.freeze();

            QElapsedTimer timer;
            timer.start();
            Removal removal{};
            if (refusal == Refusal::folderTakenByAFile) {
                QDir(markFolder()).removeRecursively();
                writeFile(markFolder(), "in the way");
                removal = set.remove();
                QFile::remove(markFolder());
            } else {
                const RefusedWrites refused;
                removal = set.remove();
            }
            EXPECT_LT(timer.elapsed(), (Keychain::timeLimit + std::chrono::milliseconds(500)).count());

            if (isKeyringFrozen) {
                EXPECT_EQ(removal, Removal::unsure);
                keyring.thaw();
                ASSERT_TRUE(waitUntilKeyringAnswers());
                // The keyring removes the set once it answers again.
                EXPECT_TRUE(waitUntil([] { return !keyringHoldsAny(); }));
            } else {
                EXPECT_EQ(removal, Removal::madeInKeyring);
                EXPECT_FALSE(keyringHoldsAny());
            }
            // This process knows of the removal whatever the disk holds.
            EXPECT_EQ(valuesOf(set), std::nullopt);
            EXPECT_FALSE(set.saveWithoutWaiting({"late", "late"}, beforeRemoval));
            EXPECT_THAT(QDir(markFolder()).entryList({setName + u".removed.*"_s}, QDir::Files),
                        testing::IsEmpty());
        }
    }
}

} // namespace kivo::test
