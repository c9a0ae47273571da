#include "Platform/Keychain/KeychainSet.h"

#include "Sandbox/Keyring/PrivateKeyring.h"
#include "Tests/Platform/KeychainSetSupport.h"
#include "Tests/Support/Awaiting.h"
#include "Tests/Support/KeyringFreeze.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <gmock/gmock.h>

#include <optional>

using namespace Qt::StringLiterals;
using testing::ElementsAre;

namespace kivo::test {

namespace {

using Removal = KeychainSet::Removal;
using Saving = KeychainSet::Saving;

const auto& members = pairMembers;
const auto& setName = pairName;

} // namespace

TEST(KeychainSet, ARemovalSupersedesEverySaveAndEveryTicketBeforeIt)
{
    sandbox::PrivateKeyring keyring;
    const KeychainSet set(setName, members);
    ASSERT_EQ(set.saveWithoutWaiting({"a1", "b1"}), Saving::asked);
    EXPECT_THAT(valuesOf(set), testing::Optional(ElementsAre("a1", "b1")));

    const auto beforeRemoval = set.ticket();
    const auto read = set.read();
    ASSERT_TRUE(read);
    EXPECT_EQ(set.remove(), Removal::noted);
    EXPECT_TRUE(set.isSuperseded(*read));
    EXPECT_EQ(valuesOf(set), std::nullopt);
    // An answer to a request that left before the removal belongs to the sign-in that it ended.
    EXPECT_EQ(set.saveWithoutWaiting({"a2", "b2"}, beforeRemoval), Saving::afterRemoval);
    EXPECT_EQ(valuesOf(set), std::nullopt);

    ASSERT_EQ(set.saveWithoutWaiting({"a3", "b3"}), Saving::asked);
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
        ASSERT_EQ(set.saveWithoutWaiting({"one", "two"}), Saving::asked);
        EXPECT_THAT(valuesOf(set), testing::Optional(ElementsAre("one", "two")));
    }
}

TEST(KeychainSet, AMarkThatCannotBeReadSupersedesEverySaveUntilTheNextSaveMarksAfresh)
{
    sandbox::PrivateKeyring keyring;
    const KeychainSet set(setName, members);
    ASSERT_EQ(set.saveWithoutWaiting({"a1", "b1"}), Saving::asked);
    ASSERT_TRUE(valuesOf(set));
    const auto beforeDamage = set.ticket();

    writeFile(markPath(), "");
    EXPECT_EQ(valuesOf(set), std::nullopt);
    // A removal may have left that mark since the ticket was taken.
    EXPECT_EQ(set.saveWithoutWaiting({"a2", "b2"}, beforeDamage), Saving::markUnreadable);
    EXPECT_EQ(valuesOf(set), std::nullopt);

    ASSERT_EQ(set.saveWithoutWaiting({"a3", "b3"}), Saving::asked);
    EXPECT_THAT(valuesOf(set), testing::Optional(ElementsAre("a3", "b3")));

    // A removal under such a mark that the disk refused leaves the mark as it was; a ticket taken before it
    // must not be let through by the fresh mark of a disk that takes writes again.
    writeFile(markPath(), "");
    const auto beforeRefusedRemoval = set.ticket();
    {
        const RefusedWrites refused;
        EXPECT_EQ(set.remove(), Removal::madeInKeyring);
    }
    EXPECT_EQ(set.saveWithoutWaiting({"a4", "b4"}, beforeRefusedRemoval), Saving::afterRemoval);
    EXPECT_EQ(valuesOf(set), std::nullopt);
    ASSERT_EQ(set.saveWithoutWaiting({"a5", "b5"}), Saving::asked);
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
            // A removal that the disk takes ends what the refused one before left to this process alone.
            ASSERT_EQ(set.remove(), Removal::noted);
            ASSERT_EQ(set.saveWithoutWaiting({"a", "b"}), Saving::asked);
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
            EXPECT_EQ(set.saveWithoutWaiting({"late", "late"}, beforeRemoval), Saving::afterRemoval);
            EXPECT_THAT(QDir(markFolder()).entryList({setName + u".removed.*"_s}, QDir::Files),
                        testing::IsEmpty());
        }
    }
}

} // namespace kivo::test
