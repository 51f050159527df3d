// ScoreTable: the 15 best results of a game mode, the names as stored, and the file layout as bytes.
#include "scores/score_table.h"

#include <algorithm>
#include <limits>

namespace prismvale::scores {

namespace {

constexpr std::size_t MaxNameBytes = std::numeric_limits<std::uint16_t>::max();

void put16(std::vector<std::uint8_t>& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

/* Reads bytes in order; a read that would run past the end takes nothing. */
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool get16(std::uint16_t& value)
    {
        if (left() < 2)
            return false;
        value = static_cast<std::uint16_t>(bytes_[position_] | (bytes_[position_ + 1] << 8));
        position_ += 2;
        return true;
    }
    bool getText(std::size_t length, std::string& text)
    {
        if (left() < length)
            return false;
        const auto begin = bytes_.begin() + static_cast<std::ptrdiff_t>(position_);
        text.assign(begin, begin + static_cast<std::ptrdiff_t>(length));
        position_ += length;
        return true;
    }

private:
    std::size_t left() const { return bytes_.size() - position_; }
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

// Windows-1252 at 0x80..0x9F; 0 where the code page has no character.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char32_t fromCodePage(std::uint8_t byte)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        const char32_t c = HighControls[byte - 0x80];
        return c != 0 ? c : U'\uFFFD';
    }
    return byte;
}

/* The byte of `c` in Windows-1252, or '?' when it has none. */
char toCodePage(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] == c && c != 0)
            return static_cast<char>(0x80 + i);
    return '?';
}

/* Upper case of a character where it has one in the code page; others stay as they are. */
char32_t upper(char32_t c)
{
    if (c >= U'a' && c <= U'z')
        return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 0x20;
    switch (c) {
    case 0xFF: return 0x178;  // ÿ
    case 0x161: return 0x160; // š
    case 0x153: return 0x152; // œ
    case 0x17E: return 0x17D; // ž
    default: return c;
    }
}

/* The characters of UTF-8 text; each byte of a malformed sequence counts as one unknown character. */
std::u32string decodeUtf8(std::string_view text)
{
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        int extra = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            c = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1, c = lead & 0x1F, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2, c = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3, c = lead & 0x07, least = 0x10000;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        bool valid = i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                valid = false;
            else
                c = (c << 6) | (next & 0x3F);
        }
        if (!valid || c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::vector<std::uint8_t> encodeTable(const ScoreTable& table)
{
    std::vector<std::uint8_t> bytes;
    for (const ScoreEntry& entry : table.entries) {
        const std::size_t length = std::min(entry.name.size(), MaxNameBytes);
        put16(bytes, static_cast<std::uint16_t>(length));
        bytes.insert(bytes.end(), entry.name.begin(), entry.name.begin() + static_cast<std::ptrdiff_t>(length));
    }
    for (const ScoreEntry& entry : table.entries)
        put16(bytes, static_cast<std::uint16_t>(entry.score));
    return bytes;
}

ScoreTable decodeTable(std::span<const std::uint8_t> bytes)
{
    ScoreTable table;
    Reader reader(bytes);
    for (ScoreEntry& entry : table.entries) {
        std::uint16_t length = 0;
        if (!reader.get16(length) || !reader.getText(length, entry.name))
            return table;
    }
    for (ScoreEntry& entry : table.entries) {
        std::uint16_t score = 0;
        if (!reader.get16(score))
            return table;
        entry.score = static_cast<std::int16_t>(score);
    }
    return table;
}

std::size_t tableBytesWanted(std::span<const std::uint8_t> start)
{
    std::size_t position = 0;
    for (int i = 0; i < TableSize; ++i) {
        if (start.size() < position + 2)
            return position + 2;
        position += 2 + static_cast<std::size_t>(start[position] | (start[position + 1] << 8));
    }
    return position + 2 * TableSize;
}

int rankOf(const ScoreTable& table, std::int32_t score)
{
    for (int row = 0; row < TableSize; ++row)
        if (table.entries[static_cast<std::size_t>(row)].score < score)
            return row;
    return -1;
}

void insertAt(ScoreTable& table, int row, ScoreEntry entry)
{
    auto& entries = table.entries;
    std::move_backward(entries.begin() + row, entries.end() - 1, entries.end());
    entries[static_cast<std::size_t>(row)] = std::move(entry);
}

std::int16_t storedScore(std::int32_t score)
{
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(score, std::numeric_limits<std::int16_t>::min(),
                                                               std::numeric_limits<std::int16_t>::max()));
}

std::string normaliseName(std::string_view typed)
{
    std::u32string name = decodeUtf8(typed);
    if (name.size() > NameLength)
        name.resize(NameLength);
    name.resize(NameLength, U'.');
    std::string stored;
    for (const char32_t c : name)
        stored += toCodePage(upper(c));
    return stored;
}

std::string nameToUtf8(std::string_view stored)
{
    std::string text;
    for (const char byte : stored)
        appendUtf8(text, fromCodePage(static_cast<std::uint8_t>(byte)));
    return text;
}

}  // namespace prismvale::scores
