// Reading only ordinary files, never blocking and never past the limit.
#include "platform/regular_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace prismvale {
namespace {

namespace fs = std::filesystem;

// Runs readRegularFile on real files in a temporary folder that the fixture creates before each
// test and deletes after it; an empty result string means success, any other text a refusal.
class RegularFile : public ::testing::Test {
protected:
    // The process id keeps test programs running at the same time out of each other's folder.
    RegularFile() : folder_(fs::temp_directory_path() / ("regular_file_" + std::to_string(::getpid())))
    {
        fs::create_directories(folder_);
    }
    ~RegularFile() override { fs::remove_all(folder_); }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    fs::path folder_;
};

TEST_F(RegularFile, ReadsAWholeSmallFileAndOnlyTheLimitOfALargeOne)
{
    std::ofstream(path("small"), std::ios::binary) << "abc";
    std::ofstream(path("large"), std::ios::binary) << std::string(5000, 'x');
    // Starts filled, so the check below proves that old content is replaced, not appended to.
    std::vector<std::uint8_t> bytes{9, 9};
    EXPECT_EQ(readRegularFile(path("small"), 100, bytes), "");
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{'a', 'b', 'c'}));
    // Hitting the limit still counts as success: 5000 bytes with limit 100 give 100.
    EXPECT_EQ(readRegularFile(path("large"), 100, bytes), "");
    EXPECT_EQ(bytes.size(), 100u);
}

TEST_F(RegularFile, RefusesWhatIsNoOrdinaryFileWithoutBlockingAndLeavesTheBytes)
{
    // Nobody writes to this pipe, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", path("zero"));
    fs::create_directory(path("folder"));
    for (const char* name : {"fifo", "zero", "folder", "missing"}) {
        SCOPED_TRACE(name);
        std::vector<std::uint8_t> bytes{7};
        EXPECT_NE(readRegularFile(path(name), 1 << 20, bytes), "");
        EXPECT_EQ(bytes, std::vector<std::uint8_t>{7});
    }
}

}  // namespace
}  // namespace prismvale
