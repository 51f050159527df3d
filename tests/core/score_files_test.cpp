// High-score files on a real disk: created when missing, never shortened, and every failure reported.
#include "fakes.h"
#include "scores/score_entry.h"
#include "platform/disk_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace prismvale::scores {
namespace {

namespace fs = std::filesystem;
using testing::FakeScoreLists;
using testing::FakeServices;

/* A fresh folder of its own, removed with everything in it at the end. */
class TempFolder {
public:
    // The number from random_device goes into the name so that test processes running side by side
    // get different folders. Without an error_code, create_directories throws when the folder
    // cannot be made, which ends the test at once.
    TempFolder()
    {
        std::random_device seed;
        path_ = fs::temp_directory_path() / ("prismvale-scores-" + std::to_string(seed()));
        fs::create_directories(path_);
    }
    // Some tests take the write permission off this folder, and remove_all could then delete
    // nothing inside it, so the owner's rights come back first. Both calls take an error_code
    // because an exception leaving a destructor would end the whole test program.
    ~TempFolder()
    {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, ignored);
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A file that is missing or cannot be opened gives an empty vector, just as an empty file does.
// The streambuf iterators take the raw bytes; formatted reading would skip those that look like
// white space.
std::vector<std::uint8_t> contentOf(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Goes around DiskFiles, so a test can set up any content. Truncating keeps an existing file's
// inode and permission bits and replaces only its bytes.
void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/* `old` with `bytes` written over it from its first byte: a file is never shortened. */
std::vector<std::uint8_t> overwrittenBy(std::vector<std::uint8_t> old, const std::vector<std::uint8_t>& bytes)
{
    // std::copy needs room for all of `bytes`, so a shorter `old` grows first. With 80 old bytes
    // and 70 new ones the result keeps 80: the 70 new ones, then the last 10 old ones.
    if (old.size() < bytes.size())
        old.resize(bytes.size());
    std::copy(bytes.begin(), bytes.end(), old.begin());
    return old;
}

/* Files of this process may not grow beyond `bytes` while it lives, as on a full disk. */
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // A write beyond the limit raises SIGXFSZ, which by default kills the process. Once it is
        // ignored, the write fails with EFBIG instead, and that is the error the tests want
        // reported.
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        // Starting from the old values leaves the hard limit alone. A process without privileges
        // may raise its soft limit again, but not a hard limit it has lowered, so the destructor
        // could not undo that.
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the signal's old handling does. In the other order there
        // would be a moment in which a long write could still kill the process.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

/* True when a folder without write permission still takes new files (the superuser). */
bool permissionsAreIgnored(const fs::path& folder)
{
    // The trial happens in a subfolder, so the folder under test keeps its own permissions and
    // ends up with no extra name in it.
    const fs::path probe = folder / "probe";
    fs::create_directory(probe);
    fs::permissions(probe, fs::perms::owner_read | fs::perms::owner_exec);
    // The stream is a temporary that closes at the end of this statement; only whether the file
    // could be created counts.
    const bool created = std::ofstream(probe / "file").is_open();
    // Write permission has to return before remove_all, which may have a file to delete inside the
    // probe folder.
    fs::permissions(probe, fs::perms::owner_all);
    fs::remove_all(probe);
    return created;
}

// Encodes to 80 bytes: 15 length fields of 2 bytes, two names of 10 bytes and 15 scores of 2
// bytes. The other 13 rows keep an empty name and score 0. Several tests rely on this size and on
// the gap between 100 and 50.
ScoreTable twoEntries()
{
    ScoreTable table;
    table.entries[0] = {"FIRST.....", 100};
    table.entries[1] = {"SECOND....", 50};
    return table;
}

const FileResult Ok{};

// The reason is compared as exact text, so these tests also pin the system's own error wording,
// such as "Permission denied".
FileResult failed(FileFailure failure, const std::string& reason)
{
    return {failure, reason};
}

TEST(DiskScoreFiles, MissingFileIsCreatedEmptyByARead)
{
    TempFolder folder;
    DiskFiles files(folder.path().string());
    // The vector starts out filled, so finding it empty afterwards shows that the read replaced
    // the caller's content and did not merely leave it or append to it.
    std::vector<std::uint8_t> bytes{1, 2, 3};
    EXPECT_EQ(files.readBinary("highscore.dat", tableBytesWanted, bytes), Ok);
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(fs::is_regular_file(folder.path() / "highscore.dat"));
    EXPECT_EQ(fs::file_size(folder.path() / "highscore.dat"), 0u);
}

TEST(DiskScoreFiles, WriteStartsAtTheFirstByteAndNeverShortens)
{
    TempFolder folder;
    DiskFiles files(folder.path().string());
    const fs::path path = folder.path() / "highscore.dat";
    // The table written below takes 70 bytes, so 230 of these 300 must come through untouched.
    std::vector<std::uint8_t> old(300);
    // Multiplying by 7 modulo 256 gives a pattern that repeats only after 256 bytes, so a tail
    // that was zeroed or moved would not match.
    for (std::size_t i = 0; i < old.size(); ++i)
        old[i] = static_cast<std::uint8_t>(i * 7);
    writeFile(path, old);

    ScoreTable table;
    table.entries[0] = {"AB........", 25};
    const auto bytes = encodeTable(table);
    ASSERT_EQ(files.writeBinary("highscore.dat", bytes), Ok);

    auto expected = old;
    std::copy(bytes.begin(), bytes.end(), expected.begin());
    EXPECT_EQ(contentOf(path), expected);
    std::vector<std::uint8_t> read;
    ASSERT_EQ(files.readBinary("highscore.dat", tableBytesWanted, read), Ok);
    // The decoder finds the end of the table from its length fields, so the old bytes from offset
    // 70 on do not disturb it.
    EXPECT_EQ(decodeTable(read), table);
}

TEST(DiskScoreFiles, WhatIsNoOrdinaryFileIsRefusedAtOnceAndLeftAlone)
{
    // A FIFO would wait for a writer for good and /dev/zero never ends: neither is read or written.
    TempFolder folder;
    DiskFiles files(folder.path().string());
    const fs::path path = folder.path() / "highscore.dat";
    // The label of a link also carries its target: "link to " has 8 characters, so substr(8) turns
    // "link to /dev/zero" into "/dev/zero".
    const std::vector<std::string> kinds = {"folder", "fifo", "link to /dev/zero", "link to /dev/null"};
    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        // Clears away the kind of the previous round. For a symbolic link this removes the link
        // itself and not the device it points to.
        fs::remove_all(path);
        if (kind == "folder")
            fs::create_directory(path);
        else if (kind == "fifo")
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        else
            fs::create_symlink(kind.substr(8), path);
        const std::string reason = kind == "folder" ? "Is a directory" : "it is not an ordinary file";

        // The 7 is a marker: a refused read must leave the caller's vector as it was, unlike a
        // read that creates a missing file and empties it.
        std::vector<std::uint8_t> bytes{7};
        EXPECT_EQ(files.readBinary("highscore.dat", tableBytesWanted, bytes), failed(FileFailure::CannotRead, reason));
        EXPECT_EQ(bytes, std::vector<std::uint8_t>{7});
        EXPECT_EQ(files.writeBinary("highscore.dat", encodeTable(twoEntries())),
                  failed(FileFailure::CannotWrite, reason));
        // symlink_status looks at the link and not at its target, so this notices a link that was
        // replaced by an ordinary file during the write.
        EXPECT_EQ(fs::symlink_status(path).type(), kind == "folder" ? fs::file_type::directory
                                                    : kind == "fifo"  ? fs::file_type::fifo
                                                                      : fs::file_type::symlink);
    }
}

TEST(DiskScoreFiles, HugeFileIsReadOnlyAsFarAsItsTable)
{
    TempFolder folder;
    DiskFiles files(folder.path().string());
    const fs::path path = folder.path() / "highscore.dat";
    ScoreTable longNames = twoEntries();
    // Stays below 65535, the largest length a 2-byte field can hold. The table takes 30 + 10 +
    // 60000 + 9000 + 30 = 69070 bytes, and the reader learns this only step by step, as each
    // length field tells where the next one lies.
    longNames.entries[1].name = std::string(60000, 'L');
    longNames.entries[2] = {std::string(9000, 'M'), 10};
    for (const ScoreTable& table : {twoEntries(), longNames}) {
        const auto bytes = encodeTable(table);
        writeFile(path, bytes);
        // Growing the file to 200 MiB appends zero bytes. The read below must stop at the end of
        // the table and return exactly the encoded bytes, without that tail.
        fs::resize_file(path, std::uintmax_t{200} << 20);

        std::vector<std::uint8_t> read;
        ASSERT_EQ(files.readBinary("highscore.dat", tableBytesWanted, read), Ok);
        EXPECT_EQ(read, bytes);
        EXPECT_EQ(fs::file_size(path), std::uintmax_t{200} << 20);
    }
}

TEST(DiskScoreFiles, WriteThatCannotCompleteLeavesTheOldContent)
{
    TempFolder folder;
    DiskFiles files(folder.path().string());
    const fs::path path = folder.path() / "highscore.dat";
    const auto old = encodeTable(twoEntries());
    writeFile(path, old);
    ScoreTable full;
    // With 15 names of ten characters this table needs 210 bytes, while the limit set below allows
    // 80 + 30 = 110. The write therefore starts but cannot finish.
    for (auto& entry : full.entries)
        entry = {"FULL......", 7};

    // Declared outside the block so that it is checked after the limit is gone; the limit holds
    // for every file of the process, test output sent to a file included.
    FileResult result;
    {
        FileSizeLimit limit(old.size() + 30);
        result = files.writeBinary("highscore.dat", encodeTable(full));
    }
    EXPECT_EQ(result, failed(FileFailure::CannotWrite, "File too large"));
    EXPECT_EQ(contentOf(path), old);
}

TEST(DiskScoreFiles, ReadOnlyFileStillReadsButDoesNotWrite)
{
    TempFolder folder;
    if (permissionsAreIgnored(folder.path()))
        GTEST_SKIP() << "running as the superuser: file permissions do not stop writes";
    DiskFiles files(folder.path().string());
    const fs::path path = folder.path() / "highscore.dat";
    const auto old = encodeTable(twoEntries());
    writeFile(path, old);
    fs::permissions(path, fs::perms::owner_read);

    std::vector<std::uint8_t> bytes;
    // A read can fill `bytes` and still report a failure. It tells that the file takes no writing,
    // so a caller hears of it before there is any result to save.
    EXPECT_EQ(files.readBinary("highscore.dat", tableBytesWanted, bytes),
              failed(FileFailure::CannotWrite, "Permission denied"));
    EXPECT_EQ(bytes, old);
    // An empty table still encodes to 60 zero bytes, so a write that slipped through would change
    // the content compared below.
    EXPECT_EQ(files.writeBinary("highscore.dat", encodeTable(ScoreTable{})),
              failed(FileFailure::CannotWrite, "Permission denied"));
    EXPECT_EQ(contentOf(path), old);
}

TEST(DiskScoreFiles, ReadOnlyFolderCannotCreateTheFile)
{
    TempFolder folder;
    if (permissionsAreIgnored(folder.path()))
        GTEST_SKIP() << "running as the superuser: a read-only folder still takes new files";
    DiskFiles files(folder.path().string());
    // Execute permission stays so that paths inside the folder can still be looked up; only adding
    // or removing names is prevented. Both the read and the write must then fail at creating the
    // file.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    std::vector<std::uint8_t> bytes{7};
    EXPECT_EQ(files.readBinary("highscore.dat", tableBytesWanted, bytes),
              failed(FileFailure::CannotCreate, "Permission denied"));
    EXPECT_EQ(bytes, std::vector<std::uint8_t>{7});
    EXPECT_EQ(files.writeBinary("highscore.dat", encodeTable(twoEntries())),
              failed(FileFailure::CannotCreate, "Permission denied"));
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(folder.path() / "highscore.dat"));
}

/* Every name in `folder`, sorted. */
std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    // directory_iterator gives names in no particular order, so they are sorted before a caller
    // compares them with a fixed list.
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DiskScoreFiles, SymbolicLinkStaysAndItsTargetTakesTheTable)
{
    TempFolder folder;
    const fs::path game = folder.path() / "game";
    const fs::path kept = folder.path() / "kept";
    fs::create_directories(game);
    fs::create_directories(kept);
    // A relative target is resolved from the folder that holds the link, here `game`, which is why
    // those start with "../kept". With `targetThere` false the write has to create the file the
    // link points to.
    const struct {
        const char* name;
        fs::path link;
        bool targetThere;
    } cases[] = {
        {"relative link", "../kept/scores.dat", true},
        {"absolute link", kept / "scores.dat", true},
        {"link to a link", "../kept/via.dat", true},
        {"link to a missing file", "../kept/scores.dat", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // fs::remove deletes a link and not its target, and it does not complain when the name is
        // missing, as in the first round.
        fs::remove(game / "highscore.dat");
        fs::remove(kept / "scores.dat");
        fs::remove(kept / "via.dat");
        fs::create_symlink(c.link, game / "highscore.dat");
        // Made in every round so that the expected list of names in `kept` is the same for all
        // cases, though only "link to a link" passes through it.
        fs::create_symlink("scores.dat", kept / "via.dat");
        if (c.targetThere)
            writeFile(kept / "scores.dat", encodeTable(twoEntries()));

        DiskFiles files(game.string());
        // One named row encodes to 70 bytes, 10 fewer than the old table. An existing target must
        // therefore keep its last 10 bytes, while a missing one ends up with the new bytes alone.
        const auto bytes = encodeTable(ScoreTable{{{{"NEW.......", 9}}}});
        ASSERT_EQ(files.writeBinary("highscore.dat", bytes), Ok);
        EXPECT_EQ(fs::read_symlink(game / "highscore.dat"), c.link);
        EXPECT_TRUE(fs::is_symlink(kept / "via.dat"));
        EXPECT_EQ(contentOf(kept / "scores.dat"), c.targetThere ? overwrittenBy(encodeTable(twoEntries()), bytes) : bytes);
        // Exact lists of names show that no helper file stays behind, neither beside the link nor
        // beside its target.
        EXPECT_EQ(namesIn(game), std::vector<std::string>{"highscore.dat"});
        EXPECT_EQ(namesIn(kept), (std::vector<std::string>{"scores.dat", "via.dat"}));
    }
}

TEST(DiskScoreFiles, NewFileTakesTheOldOnesPlaceAndPermissionBits)
{
    TempFolder folder;
    DiskFiles files(folder.path().string());
    const fs::path path = folder.path() / "highscore.dat";
    // The modes are 0600 and 0664. A common umask takes group write away from a newly created
    // file, so the second mode comes through only when the bits are set on purpose.
    for (const auto bits : {fs::perms::owner_read | fs::perms::owner_write,
                            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read
                                | fs::perms::group_write | fs::perms::others_read}) {
        writeFile(path, encodeTable(twoEntries()));
        fs::permissions(path, bits);
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);

        ScoreTable table = twoEntries();
        table.entries[2] = {"THIRD.....", 20};
        ASSERT_EQ(files.writeBinary("highscore.dat", encodeTable(table)), Ok);
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        // The old file exists until the rename, so its inode number cannot have been given to the
        // new file; different numbers prove a replacement.
        EXPECT_NE(after.st_ino, before.st_ino) << "a new file was renamed over the old one";
        EXPECT_EQ(fs::status(path).permissions(), bits);
        EXPECT_EQ(contentOf(path), encodeTable(table));
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"highscore.dat"});
    }
}

TEST(DiskScoreFiles, FileWithASecondNameIsWrittenInPlaceSoBothShowTheTable)
{
    TempFolder folder;
    DiskFiles files(folder.path().string());
    writeFile(folder.path() / "highscore.dat", encodeTable(twoEntries()));
    // A rename would move only the name "highscore.dat" to a new file and leave "shared.dat" with
    // the old table. Writing in place keeps both names on one file, which the link count of 2
    // confirms.
    fs::create_hard_link(folder.path() / "highscore.dat", folder.path() / "shared.dat");
    const auto bytes = encodeTable(ScoreTable{{{{"NEW.......", 900}}}});
    ASSERT_EQ(files.writeBinary("highscore.dat", bytes), Ok);
    EXPECT_EQ(contentOf(folder.path() / "shared.dat"), overwrittenBy(encodeTable(twoEntries()), bytes));
    EXPECT_EQ(fs::hard_link_count(folder.path() / "highscore.dat"), 2u);
}

TEST(DiskScoreFiles, ReadOnlyFolderWithAWritableFileWritesItInPlace)
{
    // A score file shared by a group in a system folder that takes no new file.
    TempFolder folder;
    if (permissionsAreIgnored(folder.path()))
        GTEST_SKIP() << "running as the superuser: a read-only folder still takes new files";
    DiskFiles files(folder.path().string());
    const fs::path path = folder.path() / "highscore.dat";
    writeFile(path, encodeTable(twoEntries()));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read
                              | fs::perms::group_write | fs::perms::others_read);
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    // Without write permission on the folder no new file can be made for a rename, though the
    // score file itself stays writable.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);

    ScoreTable table = twoEntries();
    table.entries[0] = {"BEST......", 1000};
    // The result is kept and the permission restored before any check, so a failed check does not
    // leave the folder closed.
    const FileResult written = files.writeBinary("highscore.dat", encodeTable(table));
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(written, Ok);
    EXPECT_EQ(contentOf(path), encodeTable(table));
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    // The same inode shows the in-place path, the reverse of the check for a file that is replaced
    // by a rename.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"highscore.dat"});
}

class ScoreFlowOnDisk : public ::testing::Test {
protected:
    // The flag lives outside the fixture, so a value left by an earlier test would carry over into
    // the next one.
    void SetUp() override { scoreListFromMenu = false; }

    /* Vuz Ezer's game end with a score that ranks; the name box answers "me", the question Yes. */
    void endRide()
    {
        // The answers are queued before the call because the boxes are asked for inside
        // AddToScoreFile. An answer stays queued when its box does not open, as happens when the
        // read already fails.
        fakes.dialogs.inputAnswers.push_back("me");
        fakes.dialogs.yesNoAnswers.push_back(true);
        // A score of 75 ranks first in an empty table and second between the 100 and 50 of
        // twoEntries(). The callback counts how often a new game is started.
        AddToScoreFile(75, services, lists, [this] { ++starts; });
    }
    std::vector<std::string> kindsAsked() const
    {
        std::vector<std::string> kinds;
        for (const auto& asked : fakes.dialogs.asked)
            kinds.push_back(asked.kind);
        return kinds;
    }
    /* The message box shown, which must name the file and the reason. */
    void expectMessageNaming(const std::string& reason)
    {
        // Only the first message box is checked. The path must appear in full and in double
        // quotes, and a run without such a box counts as a failure.
        for (const auto& asked : fakes.dialogs.asked)
            if (asked.kind == "message") {
                EXPECT_NE(asked.text.find("\"" + (folder.path() / "highscore.dat").string() + "\""), std::string::npos)
                    << asked.text;
                EXPECT_NE(asked.text.find(reason), std::string::npos) << asked.text;
                return;
            }
        ADD_FAILURE() << "no message box";
    }

    // The order of these members matters: `disk` needs the folder's path, `services` is built from
    // `disk` and the fakes, and `lists` from the fake dialogs. Destruction runs backwards, so the
    // folder is removed last.
    TempFolder folder;
    DiskFiles disk{folder.path().string()};
    FakeServices fakes;
    // Only the files are real; every other service is a fake, so what the tests see on disk comes
    // from the true DiskFiles.
    Services services{fakes.pictures, disk, fakes.audio, fakes.dialogs, fakes.random, fakes.documents, fakes.process};
    FakeScoreLists lists{fakes.dialogs};
    int starts = 0;
};

TEST_F(ScoreFlowOnDisk, FirstResultWritesSeventyBytes)
{
    endRide();
    // Made of 15 length fields (30 bytes), one name padded to 10 bytes and 15 scores (30 bytes).
    EXPECT_EQ(fs::file_size(folder.path() / "highscore.dat"), 70u);
    EXPECT_FALSE(fs::exists(folder.path() / "highscoreB.dat"));
    EXPECT_EQ(lists.shown.size(), 1u);
    EXPECT_EQ(starts, 1);
}

TEST_F(ScoreFlowOnDisk, FolderWhereTheFileShouldBe)
{
    fs::create_directory(folder.path() / "highscore.dat");
    endRide();
    // No "input" here: the table is read before the name is asked for, so a failed read skips the
    // name box. The question still follows, and its Yes starts a new game.
    EXPECT_EQ(kindsAsked(), (std::vector<std::string>{"message", "yesno"}));
    expectMessageNaming("cannot be read:\nIs a directory");
    EXPECT_TRUE(lists.shown.empty());
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(fs::is_directory(folder.path() / "highscore.dat"));
}

TEST_F(ScoreFlowOnDisk, DiskThatFillsUpDuringTheWrite)
{
    const fs::path path = folder.path() / "highscore.dat";
    const auto old = encodeTable(twoEntries());
    writeFile(path, old);
    {
        // Adding a third name makes the table 90 bytes long, 10 more than the limit. Reading is
        // not limited, so the name box still opens and the failure appears only at the write.
        FileSizeLimit limit(old.size());
        endRide();
    }
    EXPECT_EQ(kindsAsked(), (std::vector<std::string>{"input", "message", "yesno"}));
    expectMessageNaming("File too large");
    EXPECT_TRUE(lists.shown.empty());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(contentOf(path), old);
}

TEST_F(ScoreFlowOnDisk, ReadOnlyFolder)
{
    if (permissionsAreIgnored(folder.path()))
        GTEST_SKIP() << "running as the superuser: a read-only folder still takes new files";
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    endRide();
    // The folder is opened again before the checks, so it is usable whatever they find.
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(kindsAsked(), (std::vector<std::string>{"message", "yesno"}));
    expectMessageNaming("cannot be created:\nPermission denied");
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(fs::exists(folder.path() / "highscore.dat"));
}

TEST_F(ScoreFlowOnDisk, ReadOnlyFileIsToldBeforeAnyNameIsAskedAndStillListsFromTheMenu)
{
    if (permissionsAreIgnored(folder.path()))
        GTEST_SKIP() << "running as the superuser: file permissions do not stop writes";
    const fs::path path = folder.path() / "highscore.dat";
    const auto old = encodeTable(twoEntries());
    writeFile(path, old);
    fs::permissions(path, fs::perms::owner_read);

    endRide();
    EXPECT_EQ(kindsAsked(), (std::vector<std::string>{"message", "yesno"}));
    // This message comes from the read, which reports an unwritable file as a failure even though
    // it got the bytes.
    expectMessageNaming("cannot be written:\nPermission denied");
    EXPECT_TRUE(lists.shown.empty());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(contentOf(path), old);

    // Listing from the menu needs only the bytes, so the same file that could not take a result is
    // still shown in full.
    showScoreListFromMenu(services, lists);
    ASSERT_EQ(lists.shown.size(), 1u);
    EXPECT_EQ(lists.shown[0].lines[0].text, " 1. FIRST.....100");
    EXPECT_EQ(kindsAsked().size(), 2u) << "the list from the menu asks and tells nothing";
}

TEST_F(ScoreFlowOnDisk, FifoOrEndlessDeviceEndsTheGameWithTheMessageAndTheQuestion)
{
    const fs::path path = folder.path() / "highscore.dat";
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFO" : "link to /dev/zero");
        fs::remove(path);
        // The fake keeps every box it has shown, so without this the second round would also see
        // the boxes of the first.
        fakes.dialogs.asked.clear();
        if (fifo)
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        else
            fs::create_symlink("/dev/zero", path);

        endRide();
        EXPECT_EQ(kindsAsked(), (std::vector<std::string>{"message", "yesno"}));
        expectMessageNaming("cannot be read:\nit is not an ordinary file");
        // The name box did not open, so the "me" queued by endRide() is still waiting and would be
        // left over for a later round.
        fakes.dialogs.inputAnswers.clear();
    }
    EXPECT_EQ(starts, 2);
    EXPECT_TRUE(lists.shown.empty());
}

TEST_F(ScoreFlowOnDisk, HugeFileTakesTheResultWithoutGrowingTheProcess)
{
    const fs::path path = folder.path() / "highscore.dat";
    const std::uintmax_t size = std::uintmax_t{200} << 20;
    writeFile(path, encodeTable(twoEntries()));
    fs::resize_file(path, size);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);

    endRide();

    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_EQ(kindsAsked(), (std::vector<std::string>{"input", "yesno"}));
    EXPECT_EQ(fs::file_size(path), size);
    // The table now takes 90 bytes, and 210 are read only to leave room; the decoder ignores the
    // rest.
    std::vector<std::uint8_t> bytes(210);
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), 210);
    EXPECT_EQ(decodeTable(bytes).entries[1], (ScoreEntry{"ME........", 75}));
    // Peak memory may grow by a few copies of the longest table (under 1 MiB), never by the file.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 32 * 1024) << "kilobytes";
}

/* A byte from the pipe `fd`, or 0 when nothing came within `wait` or the writer is gone. */
char readByte(int fd, std::chrono::milliseconds wait)
{
    pollfd ready{fd, POLLIN, 0};
    char byte = 0;
    // poll also reports a pipe whose writer is gone, and read then returns 0 bytes, which gives
    // the 0 result as well. The signals used here are letters, so 0 cannot be mistaken for one of
    // them.
    if (::poll(&ready, 1, static_cast<int>(wait.count())) != 1 || ::read(fd, &byte, 1) != 1)
        return 0;
    return byte;
}

// ASSERT_EQ returns from the function it stands in, so a failure here ends only this call; loops
// that must stop check HasFailure() themselves.
void writeByte(int fd, char byte)
{
    ASSERT_EQ(::write(fd, &byte, 1), 1);
}

/* Another copy of the game in a process of its own, holding the lock of the score file at `path`
   for `hold`; half-way it saves `meanwhile` there, when given. Ready once the lock is held. */
class LockHolder {
public:
    LockHolder(const fs::path& path, std::chrono::milliseconds hold, const std::vector<std::uint8_t>& meanwhile = {})
    {
        // Carries one letter from the child to say that the lock is held. Without it the test
        // could reach the file first and find no lock at all.
        int held[2];
        EXPECT_EQ(::pipe(held), 0);
        pid_ = ::fork();
        if (pid_ == 0) {
            const int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0644);
            // The child leaves through _exit on every path. A normal return would run the rest of
            // the test a second time and let the child's copy of TempFolder delete the folder.
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(held[1], "l", 1) != 1)
                ::_exit(1);
            ::usleep(static_cast<useconds_t>(hold.count() * 500));
            // Each pause is half of `hold`, since milliseconds times 500 are microseconds: 400 ms
            // gives two pauses of 200000. The save in between writes in place on the locked
            // descriptor, and the lock ends with the process.
            if (!meanwhile.empty() && ::pwrite(fd, meanwhile.data(), meanwhile.size(), 0) < 0)
                ::_exit(1);
            ::usleep(static_cast<useconds_t>(hold.count() * 500));
            ::_exit(0);
        }
        ::close(held[1]);
        // The parent has closed its writing end first, so a child that dies early makes the pipe
        // hang up and the check fail without the full wait of 10 seconds.
        EXPECT_EQ(readByte(held[0], std::chrono::seconds(10)), 'l');
        ::close(held[0]);
    }
    // Killing a child that has already ended does no harm: its number stays reserved until waitpid
    // collects it.
    ~LockHolder()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

private:
    // Stays -1 when fork fails. The destructor must test for this, because kill with -1 would
    // signal every process it is allowed to reach.
    pid_t pid_ = -1;
};

TEST_F(ScoreFlowOnDisk, LockHeldLongerThanTheWaitIsToldThenTheQuestionAndNothingIsLost)
{
    const fs::path path = folder.path() / "highscore.dat";
    const auto old = encodeTable(twoEntries());
    writeFile(path, old);
    // Held ten times as long as DiskFiles waits, so the save gives up while the lock is still
    // taken.
    const LockHolder other(path, DiskFiles::LockWait * 10);

    endRide();
    // The name box comes first: reading the table does not wait for the lock, and only the save
    // runs into it.
    EXPECT_EQ(kindsAsked(), (std::vector<std::string>{"input", "message", "yesno"}));
    expectMessageNaming("cannot be saved");
    expectMessageNaming("another copy of the game is saving a result in it.");
    EXPECT_TRUE(lists.shown.empty());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(contentOf(path), old);
}

TEST_F(ScoreFlowOnDisk, LockLetGoWithinTheWaitKeepsTheOtherResultAndSavesThisOne)
{
    const fs::path path = folder.path() / "highscore.dat";
    writeFile(path, encodeTable(twoEntries()));
    ScoreTable other = twoEntries();
    // The other copy's table becomes 100, 80, 50. It is saved after half of the hold, 200 ms, when
    // this process may already have read the old table.
    insertAt(other, 1, {"OTHER.....", 80});
    {
        const LockHolder holder(path, std::chrono::milliseconds(400), encodeTable(other));
        endRide();
    }
    ScoreTable both = other;
    // Ranked against the first read, 75 would take row 1. Read again under the lock, the table
    // already has the 80, so 75 goes to row 2 and both results stay.
    insertAt(both, 2, {"ME........", 75});
    EXPECT_EQ(kindsAsked(), (std::vector<std::string>{"input", "yesno"}));
    EXPECT_EQ(decodeTable(contentOf(path)), both);
    ASSERT_EQ(lists.shown.size(), 1u);
    // The blue line must be the row found under the lock, not the one from the first read.
    EXPECT_EQ(lists.shown[0].lines[2].colour, (Rgb{0, 0, 255}));
}

/* Boxes of a copy of the game that ends its games in step with another copy, told by its pipes:
   the name box waits until the other copy has its own name box open too. */
class InStepBoxes final : public Dialogs {
public:
    InStepBoxes(int toTest, int fromTest) : toTest_(toTest), fromTest_(fromTest) {}
    bool askYesNo(const std::string&, const std::string&) override { return true; }
    // Collects the texts instead of showing them, so the copy can report after each round whether
    // any box told of a failure.
    void message(const std::string& text, const std::string&) override { failures.push_back(text); }
    std::string inputBox(const std::string&, const std::string&) override
    {
        // Sends "n" to say that the name box is open, then waits for "c". When the pipe fails or
        // 20 seconds pass, the process leaves with its own exit code instead of saving out of
        // step.
        if (::write(toTest_, "n", 1) != 1 || readByte(fromTest_, std::chrono::seconds(20)) != 'c')
            ::_exit(3);
        return name;
    }
    Rgb pickColour(Rgb current) override { return current; }

    std::string name;
    std::vector<std::string> failures;

private:
    int toTest_;
    int fromTest_;
};

TEST(TwoCopiesOfTheGame, EndingGamesAtOnceOnOneFileKeepEveryResult)
{
    // Each round both copies read the table and open their name boxes before either saves: without
    // a second read under the lock, one of the two results would be lost every time.
    TempFolder folder;
    const fs::path path = folder.path() / "highscore.dat";
    // The 24 rounds give 48 results for 15 rows, so most rounds also push old rows out of the
    // table.
    constexpr int Rounds = 24;
    // Gives 100 and 101 in round 0, 102 and 103 in round 1, up to 146 and 147. No two are equal
    // and each round beats all earlier ones, so every result ranks and the expected order is
    // unambiguous.
    const auto scoreOf = [](int copy, int round) { return 100 + 2 * round + copy; };
    const auto nameOf = [](int copy, int round) { return "C" + std::to_string(copy) + "R" + std::to_string(round); };

    struct Copy {
        pid_t pid = -1;
        int toCopy = -1;
        int fromCopy = -1;
        ~Copy()
        {
            // A copy whose pipes closed ends by itself; one that hangs is ended.
            ::close(toCopy);
            ::close(fromCopy);
            pid_t ended = 0;
            // Checks up to 100 times with 10 ms between, about one second in all, and collects the
            // process as soon as it has ended. Only a copy still running after that is killed.
            for (int wait = 0; pid > 0 && wait < 100 && (ended = ::waitpid(pid, nullptr, WNOHANG)) == 0; ++wait)
                ::usleep(10000);
            if (pid > 0 && ended == 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
    };
    std::array<Copy, 2> copies;
    for (int c = 0; c < 2; ++c) {
        int down[2];
        int up[2];
        ASSERT_EQ(::pipe(down), 0);
        ASSERT_EQ(::pipe(up), 0);
        copies[c].pid = ::fork();
        // Everything below runs in the child, which must not leave this block except by _exit, or
        // it would carry on with the test and remove the shared folder.
        if (copies[c].pid == 0) {
            // The copy: a round starts at "g" and ends with "d", or "f" when a box told of a failure.
            testing::FakeServices fakes;
            // Built after the fork, so each copy opens and locks the file by itself, as two
            // separate games would.
            DiskFiles disk(folder.path().string());
            InStepBoxes boxes(up[1], down[0]);
            const Services services{fakes.pictures, disk, fakes.audio, boxes, fakes.random, fakes.documents, fakes.process};
            FakeScoreLists lists(fakes.dialogs);
            for (int round = 0; round < Rounds; ++round) {
                if (readByte(down[0], std::chrono::seconds(20)) != 'g')
                    ::_exit(2);
                boxes.name = nameOf(c, round);
                AddToScoreFile(scoreOf(c, round), services, lists, [] {});
                if (::write(up[1], boxes.failures.empty() ? "d" : "f", 1) != 1)
                    ::_exit(2);
            }
            ::_exit(0);
        }
        ::close(down[0]);
        ::close(up[1]);
        copies[c].toCopy = down[1];
        copies[c].fromCopy = up[0];
    }

    std::vector<ScoreEntry> results;
    // A failed check inside writeByte does not leave this function, so the loop asks HasFailure()
    // before starting another round.
    for (int round = 0; round < Rounds && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (const Copy& copy : copies)
            writeByte(copy.toCopy, 'g');
        // Waiting for "n" from both copies before sending any "c" makes sure both have read the
        // table before either may save.
        for (const Copy& copy : copies)
            ASSERT_EQ(readByte(copy.fromCopy, std::chrono::seconds(20)), 'n');
        for (const Copy& copy : copies)
            writeByte(copy.toCopy, 'c');
        // While both save, the file is always a whole table.
        for (const Copy& copy : copies) {
            char done = 0;
            // Waits only 1 ms at a time, so the file is looked at again and again while the copies
            // save, and once more after the answer has come.
            while (done == 0) {
                done = readByte(copy.fromCopy, std::chrono::milliseconds(1));
                const auto bytes = contentOf(path);
                if (!bytes.empty()) { /* a fresh file */
                    // A table cut short decodes with rows or scores missing and encodes to other
                    // bytes, so only a complete one passes. A file that does not exist yet reads
                    // as empty and is skipped.
                    ASSERT_EQ(encodeTable(decodeTable(bytes)), bytes);
                }
            }
            ASSERT_EQ(done, 'd');
        }
        for (int c = 0; c < 2; ++c)
            results.push_back({normaliseName(nameOf(c, round)), static_cast<std::int16_t>(scoreOf(c, round))});
        // Scores do not repeat, so sorting by score alone gives one definite order.
        std::sort(results.begin(), results.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
        ScoreTable best;
        // From the eighth round on there are 16 or more results, and only the best 15 may remain.
        std::copy_n(results.begin(), std::min<std::size_t>(results.size(), TableSize), best.entries.begin());
        EXPECT_EQ(decodeTable(contentOf(path)), best);
    }
}

}  // namespace
}  // namespace prismvale::scores
