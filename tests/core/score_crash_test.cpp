// A power loss at any step of saving a high-score table leaves the old table or the new one, whole.
#include "power_loss_disk.h"
#include "platform/disk_files.h"
#include "scores/score_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace prismvale::scores {
namespace {

using testing::PowerLossDisk;
using Bytes = std::vector<std::uint8_t>;

constexpr const char* ScoreFile = "highscore.dat";

ScoreTable tableOf(std::initializer_list<int> scores)
{
    ScoreTable table;
    int row = 0;
    for (const int score : scores)
        table.entries[static_cast<std::size_t>(row++)] = {std::string(NameLength, static_cast<char>('A' + row)),
                                                           static_cast<std::int16_t>(score)};
    return table;
}

/* The file after `bytes` were written over `old` from its first byte: the file is never shortened. */
Bytes overwritten(Bytes old, const Bytes& bytes)
{
    if (old.size() < bytes.size())
        old.resize(bytes.size());
    std::copy(bytes.begin(), bytes.end(), old.begin());
    return old;
}

std::string describe(const std::optional<Bytes>& content, const Bytes& old, const Bytes& wanted)
{
    if (!content)
        return "no file";
    if (*content == old)
        return "the old file";
    if (*content == wanted)
        return "the new file";
    return std::to_string(content->size()) + " bytes of neither";
}

/* What a restarted game finds after a power loss during one save of `bytes` over `old`, at every
   step: the power goes after call k for every k (and, where call k is a write, half-way through
   it). Returns each disk that holds neither the whole old file nor the whole new one (the old one
   only counts while the save has not told of its success). `setUp` prepares each disk. */
std::vector<std::string> badEndings(const Bytes& old, const Bytes& bytes,
                                    const std::function<void(PowerLossDisk&)>& setUp = {})
{
    const PowerLossDisk::Names start{{ScoreFile, {old, 0644, 1000, 1000}}};
    const Bytes wanted = overwritten(old, bytes);
    PowerLossDisk powerOn(start);
    if (setUp)
        setUp(powerOn);
    DiskFiles(PowerLossDisk::Folder, powerOn).writeBinary(ScoreFile, bytes);
    EXPECT_EQ(powerOn.content(ScoreFile), wanted) << "the save with the power on";

    std::vector<std::string> bad;
    for (long k = 0; k <= powerOn.calls(); ++k) {
        for (const bool cut : {false, true}) {
            const auto& writes = powerOn.writeCalls();
            if (cut && std::find(writes.begin(), writes.end(), k) == writes.end())
                continue;
            PowerLossDisk disk(start);
            if (setUp)
                setUp(disk);
            disk.powerLossAfter = k;
            disk.cutShort = cut;
            const bool saved = DiskFiles(PowerLossDisk::Folder, disk).writeBinary(ScoreFile, bytes).ok();
            for (const PowerLossDisk::Names& after : disk.afterLoss()) {
                const auto found = after.find(ScoreFile);
                const std::optional<Bytes> content = found == after.end() ? std::nullopt
                                                                          : std::optional(found->second.bytes);
                // The restarted game reads the folder with its own reader.
                PowerLossDisk restarted(after);
                Bytes read;
                const bool readable = DiskFiles(PowerLossDisk::Folder, restarted)
                                          .readBinary(ScoreFile, tableBytesWanted, read)
                                          .ok();
                const bool whole = content == wanted || (!saved && content == old);
                if (!whole || !readable)
                    bad.push_back("power lost after call " + std::to_string(k) + (cut ? " (cut short)" : "")
                                  + (saved ? ", the save told of its success" : "") + ": "
                                  + describe(content, old, wanted));
            }
        }
    }
    return bad;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

TEST(ScoreFilePowerLoss, EveryStepOfASaveLeavesTheOldFileOrTheNewOneWhole)
{
    ScoreTable longNames = tableOf({300, 200, 100});
    longNames.entries[0].name = std::string(400, 'L');
    Bytes withTail = encodeTable(tableOf({100, 50}));
    withTail.insert(withTail.end(), 500, 0xEE);
    const struct {
        const char* name;
        Bytes old;
        Bytes table;
    } cases[] = {
        {"a table that grows", encodeTable(tableOf({100, 50})), encodeTable(tableOf({100, 75, 50}))},
        {"a table that shrinks", encodeTable(longNames), encodeTable(tableOf({300, 250, 200, 100}))},
        {"bytes after the table are kept", withTail, encodeTable(tableOf({100, 75, 50}))},
        {"an empty file", {}, encodeTable(tableOf({75}))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> bad = badEndings(c.old, c.table);
        EXPECT_TRUE(bad.empty()) << joined(bad);
    }
}

TEST(ScoreFilePowerLoss, WritingInPlaceCanLeaveAMixSoItIsOnlyTheLastResort)
{
    // Where the folder takes no new file the table is written over the old one, as the game always
    // did; the same power losses then leave files that are neither table.
    const Bytes old = encodeTable(tableOf({100, 50}));
    const std::vector<std::string> bad = badEndings(old, encodeTable(tableOf({100, 75, 50})),
                                                    [](PowerLossDisk& disk) { disk.folderTakesNoNewFile = true; });
    EXPECT_TRUE(std::any_of(bad.begin(), bad.end(),
                            [](const std::string& line) { return line.ends_with("bytes of neither"); }))
        << joined(bad);
}

TEST(ScoreFilePowerLoss, NewFileThatCannotBeMadeLikeTheOldOneWritesInPlace)
{
    const Bytes old = encodeTable(tableOf({100, 50}));
    const Bytes table = encodeTable(tableOf({100, 75, 50}));
    const struct {
        const char* name;
        std::function<void(PowerLossDisk&)> setUp;
    } cases[] = {
        {"the folder takes no new file", [](PowerLossDisk& disk) { disk.folderTakesNoNewFile = true; }},
        {"the file belongs to someone else", [](PowerLossDisk& disk) { disk.processOwner = 2000; }},
        {"the disk is full", [](PowerLossDisk& disk) { disk.writeFailsWith = ENOSPC; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PowerLossDisk disk({{ScoreFile, {old, 0644, 1000, 1000}}});
        c.setUp(disk);
        const int inode = disk.inodeNumber(ScoreFile);
        EXPECT_EQ(DiskFiles(PowerLossDisk::Folder, disk).writeBinary(ScoreFile, table), FileResult{});
        EXPECT_EQ(disk.content(ScoreFile), table);
        EXPECT_EQ(disk.inodeNumber(ScoreFile), inode) << "written in place";
        EXPECT_EQ(disk.allNames(), std::vector<std::string>{ScoreFile}) << "nothing left beside it";
    }
}

TEST(ScoreFilePowerLoss, SaveReplacesTheFileAndLeavesNothingBesideIt)
{
    PowerLossDisk disk({{ScoreFile, {encodeTable(tableOf({100})), 0640, 1000, 1000}}});
    const int inode = disk.inodeNumber(ScoreFile);
    const Bytes table = encodeTable(tableOf({100, 75}));
    EXPECT_EQ(DiskFiles(PowerLossDisk::Folder, disk).writeBinary(ScoreFile, table), FileResult{});
    EXPECT_EQ(disk.content(ScoreFile), table);
    EXPECT_NE(disk.inodeNumber(ScoreFile), inode) << "a new file took the old one's place";
    EXPECT_EQ(disk.allNames(), std::vector<std::string>{ScoreFile});
}

}  // namespace
}  // namespace prismvale::scores
