// ScoreTable: the 15 best results of a game mode, the names as stored, and the file layout as bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace prismvale::scores {

inline constexpr int TableSize = 15;
inline constexpr int NameLength = 10;
/* The longest table the file format can hold: 15 names of 65535 bytes, then the scores. A file is
   never read beyond it. */
inline constexpr std::size_t MaxFileBytes = TableSize * (2 + 65535) + 2 * TableSize;
inline constexpr std::string_view RideScoreFile = "highscore.dat";
inline constexpr std::string_view BlocksScoreFile = "highscoreB.dat";

struct ScoreEntry {
    /* The name in the 8-bit character set of the file (Windows-1252), byte for byte as stored;
       "" for an entry that was never filled. */
    std::string name;
    std::int16_t score = 0;
    friend bool operator==(const ScoreEntry&, const ScoreEntry&) = default;
};

/* Row 0 is rank 1, the best. Kept in order only by `insertAt`; never sorted. */
struct ScoreTable {
    std::array<ScoreEntry, TableSize> entries{};
    friend bool operator==(const ScoreTable&, const ScoreTable&) = default;
};

/* The bytes of a score file: the 15 name records (16-bit length, then the characters), then the
   15 scores, all little-endian. */
std::vector<std::uint8_t> encodeTable(const ScoreTable& table);

/* The table that `bytes` hold. Whatever the bytes are, what is complete is taken and the rest stays
   as in a fresh table (empty names, scores 0): a name record that runs past the end ends the names
   and leaves every score at 0; a score needs both its bytes. */
ScoreTable decodeTable(std::span<const std::uint8_t> bytes);

/* How many bytes from the start of a file hold its table, as far as `start` (the first bytes of
   the file) tells: the length fields are walked, and a field not yet read counts as the end.
   Never more than MaxFileBytes. */
std::size_t tableBytesWanted(std::span<const std::uint8_t> start);

/* Row 0..14 that `score` takes: the first whose stored score is strictly less; -1 when none is. */
int rankOf(const ScoreTable& table, std::int32_t score);

/* Puts the entry into row 0..14: the rows from there down move one down, the last one is lost. */
void insertAt(ScoreTable& table, int row, ScoreEntry entry);

/* The 16-bit field of a score: scores beyond the range are stored as its nearest end (32767). */
std::int16_t storedScore(std::int32_t score);

/* The name typed into the input box (UTF-8) as stored: its first ten characters, "." appended up
   to ten, upper case, then in the 8-bit character set, with "?" for a character that has no
   8-bit form. */
std::string normaliseName(std::string_view typed);

/* A stored 8-bit name as UTF-8 text for the screen. */
std::string nameToUtf8(std::string_view stored);

}  // namespace prismvale::scores
