// The high-score table: its bytes in the file, damaged files, ranking, and names as stored.
#include "scores/score_table.h"

#include <gtest/gtest.h>

#include <random>

namespace prismvale::scores {
namespace {

/* Bytes from hex text; spaces are for the reader. */
std::vector<std::uint8_t> hex(std::string_view text)
{
    // Digits are gathered before they are paired, so spaces may stand anywhere, even inside a
    // byte. A last digit without a partner is dropped.
    std::vector<std::uint8_t> bytes;
    std::string digits;
    for (char c : text)
        if (c != ' ')
            digits += c;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::string repeat(std::string_view piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

/* A table whose rows hold the given scores and names "NAME01...." and so on. */
ScoreTable tableOf(const std::vector<int>& scores)
{
    // Takes at most TableSize scores, since nothing checks the index. Rows without a score keep an
    // empty name and 0.
    ScoreTable table;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        std::string name = "NAME" + std::string(i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
        // Padding makes every name 10 bytes long, so each name record takes 12 bytes with its
        // length field. The offsets 12 and 180 in the tests below depend on this.
        name.resize(NameLength, '.');
        table.entries[i] = {name, static_cast<std::int16_t>(scores[i])};
    }
    return table;
}

TEST(ScoreFileBytes, FirstEntryOfAFreshFileIsSeventyBytes)
{
    ScoreTable table;
    table.entries[0] = {"AB........", 25};
    // All lengths and names come first, then all scores. "0a00" is the length 10 with the low byte
    // first, 14 zero lengths stand for the empty rows, and "1900" is 25, followed by 14 zero
    // scores.
    const auto expected = hex("0a00 4142 2e2e2e2e2e2e2e2e" + repeat("0000", 14) + "1900" + repeat("0000", 14));
    ASSERT_EQ(expected.size(), 70u);
    EXPECT_EQ(encodeTable(table), expected);
    EXPECT_EQ(decodeTable(expected), table);
}

TEST(ScoreFileBytes, FullTableIsTwoHundredTenBytesLittleEndianAndSigned)
{
    ScoreTable table = tableOf({32767, 300, 258, 1, 0, -1, -32768, 7, 7, 7, 6, 5, 4, 3, 2});
    const auto bytes = encodeTable(table);
    ASSERT_EQ(bytes.size(), 210u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 12), hex("0a00 4e414d4530312e2e2e2e"));
    // The scores start at 15 * 12 = 180. With the low byte first, 300 (0x012C) is stored as 2c 01
    // and 258 (0x0102) as 02 01; -1 becomes ff ff and -32768 becomes 00 80.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 180, bytes.begin() + 194),
              hex("ff7f 2c01 0201 0100 0000 ffff 0080"));
    EXPECT_EQ(decodeTable(bytes), table);
}

TEST(ScoreFileBytes, NamesKeepEveryByteAndAnyLength)
{
    ScoreTable table;
    std::string everyByte;
    // Includes the zero byte, so a name must be handled by its length and not as text that ends at
    // a zero.
    for (int b = 0; b < 256; ++b)
        everyByte += static_cast<char>(b);
    table.entries[0].name = everyByte;
    table.entries[3].name = "X";
    table.entries[14] = {"LAST", -2};
    const auto bytes = encodeTable(table);
    // The terms are the 256-byte name, "X" and "LAST", each with its 2-byte length, then 12 empty
    // length fields and 30 bytes of scores: 321 in all.
    EXPECT_EQ(bytes.size(), 2 + 256 + 2 + 1 + 2 + 4 + 2 * 12 + 30u);
    EXPECT_EQ(decodeTable(bytes), table);
}

TEST(ScoreFileBytes, BytesBeyondTheLayoutAreNeverRead)
{
    const ScoreTable table = tableOf({50, 40, 30});
    auto bytes = encodeTable(table);
    // Shaped like one more name record with scores after it, so a reader that did not stop after
    // 15 rows would pick it up.
    const auto tail = hex("0500 4142434445 ffff ffff 1234");
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    EXPECT_EQ(decodeTable(bytes), table);
}

// Every prefix of a full file: complete name records are kept; the scores come only after all 15.
TEST(DamagedScoreFile, EveryTruncationKeepsWhatIsComplete)
{
    const ScoreTable full = tableOf({15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    const auto bytes = encodeTable(full);
    // Runs from no bytes at all up to the whole file, both included.
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
        SCOPED_TRACE(length);
        const ScoreTable read = decodeTable(std::span(bytes).first(length));
        for (std::size_t row = 0; row < TableSize; ++row) {
            // Record `row` ends at 12 * (row + 1): 25 bytes hold rows 0 and 1 and only the first
            // byte of the third length, so row 2 stays empty.
            const bool nameComplete = length >= 12 * (row + 1);
            // With 183 bytes the score of row 0, which ends at 182, is there, while row 1 needs
            // 184 and reads as 0.
            const bool scoreComplete = length >= 180 + 2 * (row + 1);
            EXPECT_EQ(read.entries[row].name, nameComplete ? full.entries[row].name : "") << row;
            EXPECT_EQ(read.entries[row].score, scoreComplete ? full.entries[row].score : 0) << row;
        }
    }
}

TEST(DamagedScoreFile, LengthFieldRunningPastTheEndEndsTheNames)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> names;
    };
    // In "length one past the end" the second record promises 3 bytes and has 2, so the whole
    // record is dropped rather than shortened. In the third case "feff" is 65534, far more than
    // the 300 bytes that follow.
    const std::vector<Case> cases = {
        {"huge first length", "ffff 41", {}},
        {"length one past the end", "0300 414243 0300 4142", {"ABC"}},
        {"huge third length", "0100 41 0100 42 feff " + repeat("00", 300), {"A", "B"}},
        {"odd byte where a length starts", "0100 41 05", {"A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScoreTable read = decodeTable(hex(c.bytes));
        for (std::size_t row = 0; row < TableSize; ++row) {
            EXPECT_EQ(read.entries[row].name, row < c.names.size() ? c.names[row] : "") << row;
            // Once a name record is broken, the place where the scores start is unknown, so the
            // bytes after it must not be taken for scores.
            EXPECT_EQ(read.entries[row].score, 0) << row;
        }
    }
}

/* The first bytes of `bytes` that a reader asking tableBytesWanted in steps ends up with. */
std::span<const std::uint8_t> wantedPart(const std::vector<std::uint8_t>& bytes)
{
    std::size_t need = tableBytesWanted({});
    while (need < bytes.size()) {
        // Each call sees only the bytes fetched so far, just as a file reader would, and answers
        // how many it needs in total.
        const std::size_t more = tableBytesWanted(std::span(bytes).first(need));
        // An answer that does not grow means the table is complete; without this check the loop
        // would not end on files longer than their table.
        if (more <= need)
            break;
        need = more;
    }
    // A file may end before the wanted length, so the result is cut to what is there.
    return std::span(bytes).first(std::min(need, bytes.size()));
}

TEST(ScoreFileBytes, BytesWantedFollowTheLengthFieldsUpToTheLongestTable)
{
    EXPECT_EQ(tableBytesWanted({}), 2u);
    const auto full = encodeTable(tableOf({15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(tableBytesWanted(full), 210u);
    // Two records take 24 bytes, so byte 25 is only the first half of the third length; 26 bytes
    // are needed to know it.
    EXPECT_EQ(tableBytesWanted(std::span(full).first(25)), 26u) << "the third length field is next";
    // Covers the length field, a name of 65535 bytes and the next length field, whose value is not
    // known yet.
    EXPECT_EQ(tableBytesWanted(hex("ffff")), 2u + 65535 + 2);
    // Every length field reads as 65535 here, so the table is as long as it can get: 15 * 65537 +
    // 30 = 983085 bytes. The extra 100 bytes must not be asked for.
    const std::vector<std::uint8_t> allOnes(MaxFileBytes + 100, 0xFF);
    EXPECT_EQ(tableBytesWanted(allOnes), MaxFileBytes);
    EXPECT_EQ(wantedPart(allOnes).size(), MaxFileBytes);
}

// Random bytes, cut and corrupted files, huge length fields: the reader keeps within the bytes it
// was given, what it returns is a table that writes back and reads again the same, and the bytes
// a file reader is asked for hold that whole table.
TEST(DamagedScoreFile, FuzzedBytesReadSafely)
{
    // The fixed seed gives the same sequence on each run, so the round number in a failure message
    // leads back to the same bytes.
    std::mt19937 random(20240516);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const ScoreTable valid = tableOf({900, 800, 700, 600, 500, 400, 300, 200, 100, 90, 80, 70, 60, 50, 40});
    const auto validBytes = encodeTable(valid);

    for (int round = 0; round < 20000; ++round) {
        std::vector<std::uint8_t> bytes;
        // Each of the four kinds gets 5000 of the 20000 rounds.
        switch (round % 4) {
        case 0: // random bytes
            bytes.resize(static_cast<std::size_t>(pick(0, 400)));
            for (auto& b : bytes)
                b = static_cast<std::uint8_t>(pick(0, 255));
            break;
        case 1: // a good file, cut anywhere
            bytes.assign(validBytes.begin(), validBytes.begin() + pick(0, static_cast<int>(validBytes.size())));
            break;
        case 2: // a good file with a few bytes changed
            bytes = validBytes;
            for (int k = pick(1, 6); k > 0; --k)
                bytes[static_cast<std::size_t>(pick(0, static_cast<int>(bytes.size()) - 1))] =
                    static_cast<std::uint8_t>(pick(0, 255));
            break;
        default: // a good file with one length field made huge
            bytes = validBytes;
            const std::size_t field = 12 * static_cast<std::size_t>(pick(0, TableSize - 1));
            bytes[field] = static_cast<std::uint8_t>(pick(0, 255));
            // A high byte of 0x80 or more makes the length at least 32768, well beyond the 210
            // bytes of the file.
            bytes[field + 1] = static_cast<std::uint8_t>(pick(0x80, 0xFF));
            break;
        }
        SCOPED_TRACE(round);
        const ScoreTable read = decodeTable(bytes);
        std::size_t nameBytes = 0;
        for (const ScoreEntry& entry : read.entries)
            nameBytes += entry.name.size();
        // Names are copied out of the input, so together they cannot be longer than it; more would
        // mean reading past the end.
        ASSERT_LE(nameBytes, bytes.size());
        ASSERT_EQ(decodeTable(wantedPart(bytes)), read);
        const auto rewritten = encodeTable(read);
        // The rewritten bytes may differ from the damaged input, but they must give back the same
        // table.
        ASSERT_EQ(decodeTable(rewritten), read);
    }
}

TEST(Ranking, NewScoreTakesTheFirstRowWhoseScoreIsStrictlyLess)
{
    struct Case {
        const char* what;
        std::vector<int> stored;
        std::int32_t score;
        int row;
    };
    const std::vector<int> full = {150, 140, 130, 120, 110, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
    // A row of -1 means the score does not rank. Unused rows hold 0, which is why 0 does not enter
    // an empty list while 1 does. In {100, 50, 50, 50, 10} a new 50 passes the equal ones and
    // takes row 4 from the 10.
    const std::vector<Case> cases = {
        {"first result in an empty list", {}, 1, 0},
        {"0 never enters an empty list", {}, 0, -1},
        {"a negative score never enters", {}, -5, -1},
        {"equal scores go below the last equal one", {100, 50, 50, 50, 10}, 50, 4},
        {"equal to rank 1", {100, 50}, 100, 1},
        {"beats rank 3", full, 135, 2},
        {"beats only rank 15", full, 11, 14},
        {"equal to rank 15 of a full list", full, 10, -1},
        {"below everything", full, 3, -1},
        {"above everything", full, 1000, 0},
        {"32-bit score beats stored maximum", std::vector<int>(15, 32767), 40000, 0},
        {"stored maximum equalled", std::vector<int>(15, 32767), 32767, -1},
        {"0 beats a negative stored score", {5, -3}, 0, 1},
        {"fills the first never-filled row", {5, 4}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The comparison must use the full 32-bit score: cut to 16 bits, 40000 would be -25536 and
        // would not beat the stored 32767.
        EXPECT_EQ(rankOf(tableOf(c.stored), c.score), c.row);
    }
}

TEST(Ranking, InsertShiftsTheRowsBelowAndDropsTheLast)
{
    const std::vector<int> full = {150, 140, 130, 120, 110, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
    // The first row, one in the middle and the last. At row 14 nothing moves down and the old last
    // entry is simply replaced.
    for (int row : {0, 2, 14}) {
        SCOPED_TRACE(row);
        const ScoreTable before = tableOf(full);
        ScoreTable table = before;
        insertAt(table, row, {"NEW.......", 999});
        for (int i = 0; i < TableSize; ++i) {
            const auto& entry = table.entries[static_cast<std::size_t>(i)];
            if (i < row)
                EXPECT_EQ(entry, before.entries[static_cast<std::size_t>(i)]) << i;
            else if (i == row)
                EXPECT_EQ(entry, (ScoreEntry{"NEW.......", 999})) << i;
            else
                EXPECT_EQ(entry, before.entries[static_cast<std::size_t>(i - 1)]) << i;
        }
    }
}

TEST(Ranking, ScoresBeyondSixteenBitsAreStoredAsTheNearestEnd)
{
    // A plain cast would wrap instead: 65537 would become 1 and 32768 would become -32768.
    const std::vector<std::pair<std::int32_t, std::int16_t>> cases = {
        {5, 5}, {32767, 32767}, {32768, 32767}, {65537, 32767}, {70000, 32767}, {-40000, -32768}};
    for (auto [score, stored] : cases) {
        SCOPED_TRACE(score);
        EXPECT_EQ(storedScore(score), stored);
    }
}

TEST(Names, TypedNameIsCutDottedAndUpperCased)
{
    // Typed names are UTF-8; stored names are Windows-1252 bytes.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ab", "AB........"},
        {"abcdefghijkl", "ABCDEFGHIJ"},
        {"abcdefghij", "ABCDEFGHIJ"},
        {"", ".........."},
        {" a b ", " A B ....."},
        {"Zoë", "ZO\xCB......."},
        {"ÿşœžš", "\x9F?\x8C\x8E\x8A....."},
        {"ßµ÷", "\xDF\xB5\xF7......."},
        {"€uro", "\x80URO......"},
        {"日本語", "???......."},
        {"😀x", "?X........"},
        {"éééééééééééé", std::string(10, '\xC9')},
        {"\xFF\xC3", "??........"},
        {"a\xC3(b", "A?(B......"},
        {"þàý", "\xDE\xC0\xDD......."},
        // A surrogate, overlong forms of "A" and a character past U+10FFFF: every byte is unknown.
        {"\xED\xA0\x80x", "???X......"},
        {"\xE0\x81\x81", "???......."},
        {"\xF0\x80\x81\x81x", "????X....."},
        {"\xF4\x90\x80\x80", "????......"},
        // The first three-byte character and the last one before the surrogates are one character each.
        {"\xE0\xA0\x80\xED\x9F\xBF", "??........"},
    };
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(normaliseName(typed), stored);
    }
}

TEST(Names, StoredNamesShowAsUtf8)
{
    // The bytes 0x81 and 0x8D have no character in Windows-1252 and show as the replacement
    // character U+FFFD. The padding dots are kept and not trimmed.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"AB........", "AB........"},
        {"\xC9\xDF\xFF", "Éßÿ"},
        {"\x80\x8A\x9F", "€ŠŸ"},
        {"\x81\x8D", "\uFFFD\uFFFD"},
        {"", ""},
    };
    for (const auto& [stored, shown] : cases) {
        SCOPED_TRACE(shown);
        EXPECT_EQ(nameToUtf8(stored), shown);
    }
}

}  // namespace
}  // namespace prismvale::scores
