// High-score files on a real disk: created when missing, never shortened, and every failure reported.
#include "fakes.h"
#include "scores/score_entry.h"
#include "shell/disk_files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/resource.h>
#include <unistd.h>

namespace prismvale::scores {
namespace {

namespace fs = std::filesystem;
using testing::FakeScoreLists;
using testing::FakeServices;

/* A fresh folder of its own, removed with everything in it at the end. */
class TempFolder {
public:
    TempFolder()
    {
        std::random_device seed;
        path_ = fs::temp_directory_path() / ("prismvale-scores-" + std::to_string(seed()));
        fs::create_directories(path_);
    }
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

std::vector<std::uint8_t> contentOf(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/* Files of this process may not grow beyond `bytes` while it lives, as on a full disk. */
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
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
    const fs::path probe = folder / "probe";
    fs::create_directory(probe);
    fs::permissions(probe, fs::perms::owner_read | fs::perms::owner_exec);
    const bool created = std::ofstream(probe / "file").is_open();
    fs::permissions(probe, fs::perms::owner_all);
    fs::remove_all(probe);
    return created;
}

ScoreTable twoEntries()
{
    ScoreTable table;
    table.entries[0] = {"FIRST.....", 100};
    table.entries[1] = {"SECOND....", 50};
    return table;
}

TEST(DiskScoreFiles, MissingFileIsCreatedEmptyByARead)
{
    TempFolder folder;
    DiskFiles files(folder.path().string());
    std::vector<std::uint8_t> bytes{1, 2, 3};
    EXPECT_EQ(files.readBinary("highscore.dat", bytes), "");
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(fs::is_regular_file(folder.path() / "highscore.dat"));
    EXPECT_EQ(fs::file_size(folder.path() / "highscore.dat"), 0u);
}

TEST(DiskScoreFiles, WriteStartsAtTheFirstByteAndNeverShortens)
{
    TempFolder folder;
    DiskFiles files(folder.path().string());
    const fs::path path = folder.path() / "highscore.dat";
    std::vector<std::uint8_t> old(300);
    for (std::size_t i = 0; i < old.size(); ++i)
        old[i] = static_cast<std::uint8_t>(i * 7);
    writeFile(path, old);

    ScoreTable table;
    table.entries[0] = {"AB........", 25};
    const auto bytes = encodeTable(table);
    ASSERT_EQ(files.writeBinary("highscore.dat", bytes), "");

    auto expected = old;
    std::copy(bytes.begin(), bytes.end(), expected.begin());
    EXPECT_EQ(contentOf(path), expected);
    std::vector<std::uint8_t> read;
    ASSERT_EQ(files.readBinary("highscore.dat", read), "");
    EXPECT_EQ(decodeTable(read), table);
}

TEST(DiskScoreFiles, FolderWhereTheFileShouldBeFailsWithAReason)
{
    TempFolder folder;
    DiskFiles files(folder.path().string());
    fs::create_directory(folder.path() / "highscore.dat");
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(files.readBinary("highscore.dat", bytes), "Is a directory");
    EXPECT_EQ(files.writeBinary("highscore.dat", encodeTable(twoEntries())), "Is a directory");
    EXPECT_TRUE(fs::is_directory(folder.path() / "highscore.dat"));
}

TEST(DiskScoreFiles, WriteThatCannotCompleteLeavesTheOldContent)
{
    TempFolder folder;
    DiskFiles files(folder.path().string());
    const fs::path path = folder.path() / "highscore.dat";
    const auto old = encodeTable(twoEntries());
    writeFile(path, old);
    ScoreTable full;
    for (auto& entry : full.entries)
        entry = {"FULL......", 7};

    std::string error;
    {
        FileSizeLimit limit(old.size() + 30);
        error = files.writeBinary("highscore.dat", encodeTable(full));
    }
    EXPECT_EQ(error, "File too large");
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
    EXPECT_EQ(files.readBinary("highscore.dat", bytes), "");
    EXPECT_EQ(bytes, old);
    EXPECT_EQ(files.writeBinary("highscore.dat", encodeTable(ScoreTable{})), "Permission denied");
    EXPECT_EQ(contentOf(path), old);
}

class ScoreFlowOnDisk : public ::testing::Test {
protected:
    void SetUp() override { scoreListFromMenu = false; }

    /* Vuz Ezer's game end with a score that ranks; the name box answers "me", the question Yes. */
    void endRide()
    {
        fakes.dialogs.inputAnswers.push_back("me");
        fakes.dialogs.yesNoAnswers.push_back(true);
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
        for (const auto& asked : fakes.dialogs.asked)
            if (asked.kind == "message") {
                EXPECT_NE(asked.text.find("\"" + (folder.path() / "highscore.dat").string() + "\""), std::string::npos)
                    << asked.text;
                EXPECT_NE(asked.text.find(reason), std::string::npos) << asked.text;
                return;
            }
        ADD_FAILURE() << "no message box";
    }

    TempFolder folder;
    DiskFiles disk{folder.path().string()};
    FakeServices fakes;
    Services services{fakes.pictures, disk, fakes.audio, fakes.dialogs, fakes.random, fakes.documents, fakes.process};
    FakeScoreLists lists{fakes.dialogs};
    int starts = 0;
};

TEST_F(ScoreFlowOnDisk, FirstResultWritesSeventyBytes)
{
    endRide();
    EXPECT_EQ(fs::file_size(folder.path() / "highscore.dat"), 70u);
    EXPECT_FALSE(fs::exists(folder.path() / "highscoreB.dat"));
    EXPECT_EQ(lists.shown.size(), 1u);
    EXPECT_EQ(starts, 1);
}

TEST_F(ScoreFlowOnDisk, FolderWhereTheFileShouldBe)
{
    fs::create_directory(folder.path() / "highscore.dat");
    endRide();
    EXPECT_EQ(kindsAsked(), (std::vector<std::string>{"message", "yesno"}));
    expectMessageNaming("Is a directory");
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
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(kindsAsked(), (std::vector<std::string>{"message", "yesno"}));
    expectMessageNaming("Permission denied");
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(fs::exists(folder.path() / "highscore.dat"));
}

}  // namespace
}  // namespace prismvale::scores
