// Fuzz target: a high-score file read as the game reads it, a result entered, and the table written back.
#include "platform/file_calls.h"
#include "platform/regular_file.h"
#include "scores/score_entry.h"
#include "scores/score_table.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

namespace {

using namespace prismvale;
using namespace prismvale::scores;

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

/* The bytes the game reads of a file holding `data`: through its own reader, from a real file. */
std::vector<std::uint8_t> readAsTheGame(std::span<const std::uint8_t> data)
{
    static const int fd = ::memfd_create("highscore.dat", MFD_CLOEXEC);
    check(fd >= 0 && ::ftruncate(fd, 0) == 0, "the file in memory");
    check(data.empty() || ::pwrite(fd, data.data(), data.size(), 0) == static_cast<ssize_t>(data.size()),
          "the file in memory takes the bytes");
    std::vector<std::uint8_t> read;
    check(readWantedFd(systemFileCalls(), fd, tableBytesWanted, read, 64).empty(), "the read");
    return read;
}

/* True when every character of `text` is well-formed UTF-8. */
bool isUtf8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> file(data, size);
    const std::vector<std::uint8_t> read = readAsTheGame(file);
    check(read.size() <= size && read.size() <= MaxFileBytes, "never more than the file and the longest table");
    check(std::memcmp(read.data(), data, read.size()) == 0, "the first bytes of the file");

    const ScoreTable table = decodeTable(read);
    check(decodeTable(file) == table, "the bytes past the table change nothing");
    const std::vector<std::uint8_t> written = encodeTable(table);
    // A whole table writes back byte for byte; a cut one as what was taken of it.
    if (read.size() == tableBytesWanted(read))
        check(written == read, "a whole table writes back the same bytes");
    check(decodeTable(written) == table, "what is written reads back as the same table");
    check(tableBytesWanted(written) == written.size(), "a written table is whole");

    // A result entered with the score and name the file's last bytes give.
    std::int32_t score = 0;
    if (size >= 4)
        std::memcpy(&score, data + size - 4, 4);
    ScoreTable entered = table;
    const int row = rankOf(entered, score);
    if (row >= 0) {
        const std::string name = normaliseName(std::string(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 40)));
        check(name.size() == NameLength, "a stored name is ten characters");
        insertAt(entered, row, {name, storedScore(score)});
        check(entered.entries[static_cast<std::size_t>(row)].score == storedScore(score), "the row taken");
        for (int i = 0; i < row; ++i)
            check(entered.entries[static_cast<std::size_t>(i)] == table.entries[static_cast<std::size_t>(i)],
                  "the rows above stay");
        for (int i = row + 1; i < TableSize; ++i)
            check(entered.entries[static_cast<std::size_t>(i)] == table.entries[static_cast<std::size_t>(i - 1)],
                  "the rows below move one down");
        check(decodeTable(encodeTable(entered)) == entered, "the new table reads back");
    }
    for (const ListLine& line : listLines(entered, row))
        check(isUtf8(line.text), "list lines are UTF-8");
    return 0;
}
