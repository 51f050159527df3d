// Where the data files and the high-score files are: portable folder, system install, --data-dir.
#include "scores/score_table.h"
#include "platform/disk_files.h"
#include "platform/install_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace prismvale {
namespace {

namespace fs = std::filesystem;

/* A scratch folder holding a portable program folder, a system prefix and a home folder. */
class LayoutFolders : public ::testing::Test {
protected:
    // Builds three places a program can run from: "portable" with a data file beside the program,
    // "usr" with data folders under share, and "bare" with bin and games but no share. "xdg" is
    // left out on purpose of the tree, so tests can see it being made or put a file in its place.
    void SetUp() override
    {
        // The random number keeps test programs that run at the same time out of each other's
        // folders.
        root_ = fs::temp_directory_path() / ("prismvale-layout-" + std::to_string(std::random_device()()));
        fs::create_directories(root_ / "portable");
        // The temporary stream makes a one-byte file and closes it at the end of the statement. It
        // does not make folders, so "portable" has to exist first.
        std::ofstream(root_ / "portable" / "prismvale").put('x');
        std::ofstream(root_ / "portable" / "White.bmp").put('x');
        fs::create_directories(root_ / "usr" / "bin");
        fs::create_directories(root_ / "usr" / "share" / "prismvale");
        fs::create_directories(root_ / "usr" / "games");
        fs::create_directories(root_ / "usr" / "share" / "games" / "prismvale");
        fs::create_directories(root_ / "bare" / "bin");
        fs::create_directories(root_ / "bare" / "games");
        fs::create_directories(root_ / "home");
    }
    void TearDown() override
    {
        // With an error code remove_all reports a failure instead of throwing, so a failed
        // clean-up does not fail the test.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    std::string at(const std::string& relative) const { return (root_ / relative).string(); }

    fs::path root_;
};

TEST_F(LayoutFolders, DataAndScoreFoldersOfEachLayout)
{
    struct Case {
        const char* what;
        // In order: the program's folder, the --data-dir value, XDG_DATA_HOME and HOME. An empty
        // string means not given.
        LayoutInputs inputs;
        LayoutKind kind;
        std::string data, scores;
    };
    const std::string xdg = at("xdg");
    const std::string home = at("home");
    // --data-dir is looked at first and makes the layout portable. Otherwise a program folder
    // named bin or games counts as a system install only if its matching folder under share
    // exists. Both parts are needed: bare/bin has the name but no data folder, and usr/share has
    // the data folder but not the name. In a system install the scores go under XDG_DATA_HOME if
    // that is absolute, else under HOME, and with neither the score folder is empty.
    const std::vector<Case> cases = {
        {"data beside the program", {at("portable"), "", xdg, home}, LayoutKind::Portable, at("portable"),
         at("portable")},
        {"program folder given with a trailing separator", {at("portable") + "/", "", xdg, home},
         LayoutKind::Portable, at("portable"), at("portable")},
        {"system prefix, XDG_DATA_HOME set", {at("usr/bin"), "", xdg, home}, LayoutKind::System,
         at("usr/share/prismvale"), xdg + "/prismvale"},
        {"system prefix, XDG_DATA_HOME unset", {at("usr/bin"), "", "", home}, LayoutKind::System,
         at("usr/share/prismvale"), home + "/.local/share/prismvale"},
        {"system prefix, relative XDG_DATA_HOME is ignored", {at("usr/bin"), "", "data", home}, LayoutKind::System,
         at("usr/share/prismvale"), home + "/.local/share/prismvale"},
        {"system prefix reached through ..", {at("usr/share/../bin"), "", xdg, home}, LayoutKind::System,
         at("usr/share/prismvale"), xdg + "/prismvale"},
        {"Debian's games folder", {at("usr/games"), "", "", home}, LayoutKind::System,
         at("usr/share/games/prismvale"), home + "/.local/share/prismvale"},
        {"games without share/games/prismvale", {at("bare/games"), "", xdg, home}, LayoutKind::Portable,
         at("bare/games"), at("bare/games")},
        {"system prefix, no home known", {at("usr/bin"), "", "", ""}, LayoutKind::System, at("usr/share/prismvale"),
         ""},
        {"--data-dir overrides a system prefix", {at("usr/bin"), at("portable"), xdg, home}, LayoutKind::Portable,
         at("portable"), at("portable")},
        {"--data-dir overrides a portable folder", {at("portable"), at("home"), xdg, home}, LayoutKind::Portable,
         at("home"), at("home")},
        {"bin without share/prismvale", {at("bare/bin"), "", xdg, home}, LayoutKind::Portable, at("bare/bin"),
         at("bare/bin")},
        {"share/prismvale beside a folder not named bin", {at("usr/share"), "", xdg, home}, LayoutKind::Portable,
         at("usr/share"), at("usr/share")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Layout layout = findLayout(c.inputs);
        EXPECT_EQ(layout.kind, c.kind);
        // Compared as text, so a trailing separator or a ".." left in the path would fail here.
        EXPECT_EQ(layout.dataFolder, c.data);
        EXPECT_EQ(layout.scoreFolder, c.scores);
    }
}

TEST_F(LayoutFolders, RelativeDataDirBecomesAbsolute)
{
    const fs::path before = fs::current_path();
    // The current folder belongs to the whole process, so it is put back straight after the one
    // call that needs it, before the checks.
    fs::current_path(root_);
    const Layout layout = findLayout({at("usr/bin"), "portable/", "", ""});
    fs::current_path(before);
    EXPECT_EQ(layout.dataFolder, at("portable"));
    EXPECT_EQ(layout.scoreFolder, at("portable"));
}

TEST_F(LayoutFolders, SystemScoreFolderIsMadeOnFirstUseForThePlayerAlone)
{
    // Neither "xdg" nor "deeper" exists yet, so the first use has to make three folders in a row.
    const Layout layout = findLayout({at("usr/bin"), "", at("xdg/deeper"), ""});
    DiskFiles files(layout);
    EXPECT_EQ(files.dataFolder(), at("usr/share/prismvale"));

    // Starts with one byte, so that finding it empty later shows that the read cleared it.
    std::vector<std::uint8_t> bytes{1};
    // Reading a file that does not exist yet succeeds with no bytes and leaves an empty file
    // behind.
    ASSERT_TRUE(files.readBinary("highscore.dat", scores::tableBytesWanted, bytes).ok());
    EXPECT_TRUE(bytes.empty());
    const fs::path scores = root_ / "xdg" / "deeper" / "prismvale";
    EXPECT_TRUE(fs::is_regular_file(scores / "highscore.dat"));
    for (const fs::path& made : {root_ / "xdg", root_ / "xdg" / "deeper", scores}) {
        struct stat status {};
        ASSERT_EQ(::stat(made.c_str(), &status), 0) << made;
        // The mask drops the file type bits of st_mode. 0700 must hold for the parent folders made
        // on the way as well as for the last one.
        EXPECT_EQ(status.st_mode & 0777, 0700u) << made;
    }

    const std::vector<std::uint8_t> table{0, 0, 7};
    ASSERT_TRUE(files.writeBinary("highscoreB.dat", table).ok());
    EXPECT_EQ(fs::file_size(scores / "highscoreB.dat"), 3u);
    // The write must go to the score folder alone, not to the shared data folder.
    EXPECT_FALSE(fs::exists(root_ / "usr" / "share" / "prismvale" / "highscoreB.dat"));
}

TEST_F(LayoutFolders, ScoreFolderThatCannotBeUsedGivesAReasonAndWritesNothing)
{
    std::ofstream(root_ / "xdg").put('x'); // a file where the folder should be
    const std::vector<std::uint8_t> table{0, 0};
    struct Case {
        const char* what;
        Layout layout;
        std::string named;
    };
    // findLayout gives a layout in both cases; the trouble shows only when a file is read or
    // written. The first text includes the closing quote the message puts after the path.
    const std::vector<Case> cases = {
        {"a file in the way", findLayout({at("usr/bin"), "", at("xdg"), ""}), at("xdg") + "\" is not a folder"},
        {"no home known", findLayout({at("usr/bin"), "", "", ""}), "HOME"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DiskFiles files(c.layout);
        std::vector<std::uint8_t> bytes;
        const std::string readError = files.readBinary("highscore.dat", scores::tableBytesWanted, bytes).reason;
        EXPECT_NE(readError.find(c.named), std::string::npos) << readError;
        const std::string writeError = files.writeBinary("highscore.dat", table).reason;
        EXPECT_NE(writeError.find(c.named), std::string::npos) << writeError;
    }
    // Joining an empty score folder with "/" and the file name would give this path in the root
    // folder.
    EXPECT_FALSE(fs::exists("/highscore.dat"));
    // Still the single byte written above, so the file in the way was not touched.
    EXPECT_EQ(fs::file_size(root_ / "xdg"), 1u);
}

TEST_F(LayoutFolders, ReadOnlyHomeNamesTheFolderThatCannotBeMade)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as the superuser: a read-only folder still takes new folders";
    // Without the write permission the folder can be searched but takes no new entries, so making
    // ".local" in it fails.
    fs::permissions(root_ / "home", fs::perms::owner_read | fs::perms::owner_exec);
    DiskFiles files(findLayout({at("usr/bin"), "", "", at("home")}));
    std::vector<std::uint8_t> bytes;
    const std::string error = files.readBinary("highscore.dat", scores::tableBytesWanted, bytes).reason;
    // Restored before the checks, so the folder is writable again whatever they find.
    fs::permissions(root_ / "home", fs::perms::owner_all);
    // The message names the first folder that could not be made, ".local", not the full score
    // folder below it.
    EXPECT_NE(error.find("\"" + at("home/.local") + "\" cannot be made: Permission denied"), std::string::npos)
        << error;
    EXPECT_FALSE(fs::exists(root_ / "home" / ".local"));
}

TEST(RunningProgram, FolderIsTheOneOfThisTestProgram)
{
    const fs::path folder = runningProgramFolder("");
    EXPECT_TRUE(folder.is_absolute()) << folder;
    // Ties the test to the file name of its own program: it fails if the built program is not
    // called core_tests.
    EXPECT_TRUE(fs::is_regular_file(folder / "core_tests")) << folder;
}

}  // namespace
}  // namespace prismvale
