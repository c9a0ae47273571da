/*
 * Checks which saves a read of the set still finds after removals, damaged marks, refused writes
 * and planted files. Each test starts a private keyring and then builds a set on the shared pair.
 * Saves, removals and tickets go through that set, while the support functions and the path
 * functions here plant or inspect what lies beneath it on the disk and in the keyring. Tests that
 * loop over cases reset or replace what the case before left, so a new case must not count on it.
 */
#include "Platform/Keychain/KeychainSet.h"

#include "Sandbox/Keyring/PrivateKeyring.h"
#include "Tests/Platform/KeychainSetSupport.h"
#include "Tests/Support/Awaiting.h"
#include "Tests/Support/KeyringFreeze.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

using namespace Qt::StringLiterals;
using testing::ElementsAre;

namespace kivo::test {

namespace {

using Removal = KeychainSet::Removal;
using Saving = KeychainSet::Saving;

// Binding these references does not read the objects, which another source file initialises. They
// are read only inside functions, once the tests run.
const auto& members = pairMembers;
const auto& setName = pairName;

// Gives the lock's path beside the mark: "pair.turn" next to "pair.removed".
QString turnPath()
{
    return markFolder() + u"/"_s + setName + u".turn"_s;
}

// Looks at a link itself, not at its target. A path that cannot be looked at gives 0, which
// matches neither 0700 nor 0600, so a missing file fails the comparisons below. The mask keeps the
// set-ID and sticky bits, so a stray one fails them too.
mode_t permissionsOf(const QString& path)
{
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & ALLPERMS : 0;
}

// A file that cannot be opened reads as empty. The caller expects text, so a file that was lost
// fails its check as well.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(KeychainSet, ARemovalSupersedesEverySaveAndEveryTicketBeforeIt)
{
    sandbox::PrivateKeyring keyring;
    const KeychainSet set(setName, members);
    ASSERT_EQ(set.saveWithoutWaiting({"a1", "b1"}), Saving::asked);
    EXPECT_THAT(valuesOf(set), testing::Optional(ElementsAre("a1", "b1")));

    // The ticket and the read are both taken while the first save stands, so the removal comes
    // after both and has to supersede both.
    const auto beforeRemoval = set.ticket();
    const auto read = set.read();
    ASSERT_TRUE(read);
    EXPECT_EQ(set.remove(), Removal::noted);
    EXPECT_TRUE(set.isSuperseded(*read));
    EXPECT_EQ(valuesOf(set), std::nullopt);
    // An answer to a request that left before the removal belongs to the sign-in that it ended.
    EXPECT_EQ(set.saveWithoutWaiting({"a2", "b2"}, beforeRemoval), Saving::afterRemoval);
    EXPECT_EQ(valuesOf(set), std::nullopt);

    // Given no earlier ticket, a save after the removal goes through.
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
    // A numbered save counts only above the number in the mark: 1000 passes a mark of 500, but not
    // one of 1000 or 2000. Items saved with number 0 carry no number, so here they count only
    // while there is no mark. The last three marks hold no number at all, and each hides the save.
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
        // The removal at the end of the case before left a mark, which has to go for the cases
        // that expect none.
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

    // The empty file replaces a mark's text without touching the keyring, so the first save is
    // hidden here, not removed.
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
    // The mark is empty both now and after the refused removal, so its text cannot tell the two
    // moments apart. The answer has to be afterRemoval all the same, not markUnreadable as above.
    const auto beforeRefusedRemoval = set.ticket();
    {
        // Writes are refused only inside this block, since the saves after it need a disk that
        // takes a fresh mark.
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
                // A plain file in the folder's place stops anything from being made inside it,
                // even for root, whom permissions would not stop. The mark of the removal above
                // goes with the folder, while the other refusal leaves it on the disk.
                QDir(markFolder()).removeRecursively();
                writeFile(markFolder(), "in the way");
                removal = set.remove();
                QFile::remove(markFolder());
            } else {
                const RefusedWrites refused;
                removal = set.remove();
            }
            // The whole call gets one time limit of the keyring's plus 500 ms, also when the disk
            // has refused the mark first and the keyring is frozen.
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
            // The dot after "removed" makes the pattern match the temporary files beside the mark
            // but not the mark itself.
            EXPECT_THAT(QDir(markFolder()).entryList({setName + u".removed.*"_s}, QDir::Files),
                        testing::IsEmpty());
        }
    }
}

TEST(KeychainSet, NothingThatIsPlantedInTheMarksFolderLeadsAWriteOutOfIt)
{
    sandbox::PrivateKeyring keyring;
    const KeychainSet set(setName, members);
    // Beside the folder, on the same file system, so that a hard link can reach it.
    const auto usersFile = markFolder() + u"-users-file"_s;
    const auto nowhere = markFolder() + u"-nowhere"_s;
    enum class Planted { linkToFile, hardLink, danglingLink, fifo, folderALink };
    struct Case {
        const char* what;
        Planted planted;
    };
    const Case cases[] = {
        {"the turn's lock a link to a file of the user's", Planted::linkToFile},
        {"the turn's lock a hard link to it", Planted::hardLink},
        {"the turn's lock a link to nowhere", Planted::danglingLink},
        {"the turn's lock a FIFO", Planted::fifo},
        {"the folder a link to another of the user's", Planted::folderALink},
    };
    for (const auto& [what, planted] : cases) {
        SCOPED_TRACE(what);
        // Both calls are needed for each path: the first clears a real folder, the second takes
        // away a file or a link of that name. The user's file is then written anew, so that its
        // text is known in each round.
        QDir(markFolder()).removeRecursively();
        QFile::remove(markFolder());
        QDir(nowhere).removeRecursively();
        QFile::remove(nowhere);
        writeFile(usersFile, "the user's own\n");
        ASSERT_TRUE(QDir().mkpath(markFolder()));
        const auto turn = QFile::encodeName(turnPath());
        switch (planted) {
        case Planted::linkToFile:
            ASSERT_EQ(symlink(QFile::encodeName(usersFile).constData(), turn.constData()), 0);
            break;
        case Planted::hardLink:
            ASSERT_EQ(link(QFile::encodeName(usersFile).constData(), turn.constData()), 0);
            break;
        // An open that creates files and follows links would make the file at the link's target,
        // which the last check of the round looks for.
        case Planted::danglingLink:
            ASSERT_EQ(symlink(QFile::encodeName(nowhere).constData(), turn.constData()), 0);
            break;
        // A plain open of a FIFO for reading or writing alone blocks until the other end is
        // opened, so a careless one would hang the test here.
        case Planted::fifo:
            ASSERT_EQ(mkfifo(turn.constData(), 0600), 0);
            break;
        // Here the folder itself leads elsewhere, so the mark has no place of its own either, and
        // the removal below is made in the keyring instead of being noted.
        case Planted::folderALink:
            ASSERT_TRUE(QDir(markFolder()).removeRecursively());
            ASSERT_TRUE(QDir().mkpath(nowhere));
            ASSERT_TRUE(QFile::link(nowhere, markFolder()));
            break;
        }

        // A logout holds all the same, and a save that is to mark afresh is not made without the turn.
        const auto removal = set.remove();
        if (planted == Planted::folderALink) {
            EXPECT_EQ(removal, Removal::madeInKeyring);
        } else {
            EXPECT_EQ(removal, Removal::noted);
            // The removal left a readable mark, so it is emptied to make the save need a fresh
            // one, and with it the turn.
            writeFile(markPath(), "");
            EXPECT_EQ(set.saveWithoutWaiting({"a", "b"}), Saving::markNotRenewed);
        }
        EXPECT_EQ(valuesOf(set), std::nullopt);
        EXPECT_EQ(contentsOf(usersFile), "the user's own\n");
        // In the last case the test made this folder itself, so it has to be empty, counting
        // hidden entries, FIFOs and broken links. In the others nothing may have created it.
        if (planted == Planted::folderALink)
            EXPECT_THAT(QDir(nowhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                | QDir::NoDotAndDotDot),
                        testing::IsEmpty());
        else
            EXPECT_FALSE(QFileInfo::exists(nowhere));
    }
    // The last round leaves a link in the folder's place, which must not stay for whatever uses
    // the path next.
    QFile::remove(markFolder());
    QDir(nowhere).removeRecursively();
}

TEST(KeychainSet, ALockFileLongerThanANoteStillGivesTheTurn)
{
    sandbox::PrivateKeyring keyring;
    const KeychainSet set(setName, members);
    // As one that another writer left, or that a note of another size was written to.
    writeFile(turnPath(), QByteArray(200, 'x'));
    // An empty mark makes the save take the turn. If the long lock file were refused, the answer
    // would be markNotRenewed, as in the test above.
    writeFile(markPath(), "");
    EXPECT_EQ(set.saveWithoutWaiting({"a", "b"}), Saving::asked);
    EXPECT_THAT(valuesOf(set), testing::Optional(ElementsAre("a", "b")));
}

TEST(KeychainSet, TheFoldersAndFilesOfTheMarkAreTheUsersAloneWhateverTheUmask)
{
    sandbox::PrivateKeyring keyring;
    const KeychainSet set(setName, members);
    // Two levels above the mark's folder, so that the removal has to make all three folders itself
    // once this one is gone.
    const auto sdkFolder = QFileInfo(QFileInfo(markFolder()).path()).path();
    const QStringList folders{sdkFolder, QFileInfo(markFolder()).path(), markFolder()};
    ASSERT_TRUE(QDir(sdkFolder).removeRecursively());
    // With a umask of 0 nothing is taken off the mode that a file or folder is created with, so
    // one that is too open shows. The umask holds for the whole process, so only EXPECT checks may
    // stand in this test until it is put back: a failed ASSERT would return with it still 0.
    const auto umaskBefore = umask(0);

    // The first logout makes the folders; then one that an earlier version left open to all is closed by a
    // save that marks afresh.
    EXPECT_EQ(set.remove(), Removal::noted);
    for (const auto& path : folders)
        EXPECT_EQ(permissionsOf(path), 0700) << path.toStdString();
    for (const auto& path : {markPath(), turnPath()})
        EXPECT_EQ(permissionsOf(path), 0600) << path.toStdString();

    for (const auto& path : folders)
        chmod(QFile::encodeName(path).constData(), 0777);
    // The lock file already exists by now, so a mode given at creation would not close it again.
    chmod(QFile::encodeName(turnPath()).constData(), 0666);
    writeFile(markPath(), "");
    EXPECT_EQ(set.saveWithoutWaiting({"a", "b"}), Saving::asked);
    umask(umaskBefore);
    for (const auto& path : folders)
        EXPECT_EQ(permissionsOf(path), 0700) << path.toStdString();
    for (const auto& path : {markPath(), turnPath()})
        EXPECT_EQ(permissionsOf(path), 0600) << path.toStdString();
    EXPECT_THAT(valuesOf(set), testing::Optional(ElementsAre("a", "b")));
}

} // namespace kivo::test
