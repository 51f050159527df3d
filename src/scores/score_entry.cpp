// The end of a game on the high-score tables: entering a result, the list windows, the play-again question.
#include "scores/score_entry.h"

#include <optional>
#include <string_view>

namespace prismvale::scores {

namespace {

constexpr Rgb Black{0, 0, 0};
constexpr Rgb Blue{0, 0, 255};

/* What differs between the two modes' tables. */
struct Side {
    std::string_view file;
    std::string_view prompt;
};

constexpr Side RideSide{RideScoreFile, "Please enter your name for the high-score board."};
constexpr Side BlocksSide{BlocksScoreFile, "Please enter your name for the High-Score board."};

std::string filePath(const Services& services, std::string_view file)
{
    return dataPath(services.files.scoreFolder(), file);
}

/* The table in `file`, or nothing after a message naming the file and the reason. */
std::optional<ScoreTable> readTable(const Services& services, std::string_view file)
{
    std::vector<std::uint8_t> bytes;
    if (const std::string error = services.files.readBinary(file, bytes); !error.empty()) {
        services.dialogs.message("The high-score list \"" + filePath(services, file) + "\" cannot be read:\n" + error
                                     + ".",
                                 "Prismvale");
        return std::nullopt;
    }
    return decodeTable(bytes);
}

bool writeTable(const Services& services, std::string_view file, const ScoreTable& table)
{
    const std::vector<std::uint8_t> bytes = encodeTable(table);
    if (const std::string error = services.files.writeBinary(file, bytes); !error.empty()) {
        services.dialogs.message("Your result cannot be saved in the high-score list \"" + filePath(services, file)
                                     + "\":\n" + error + ".",
                                 "Prismvale");
        return false;
    }
    return true;
}

/* Enters `score` into the side's file when it ranks: the name box, then the write. The row taken,
   -1 when the score does not rank, or nothing when the file failed (the player was told). */
std::optional<int> enterResult(const Side& side, std::int32_t score, const Services& services)
{
    std::optional<ScoreTable> table = readTable(services, side.file);
    if (!table)
        return std::nullopt;
    const int row = rankOf(*table, score);
    if (row < 0)
        return -1;
    insertAt(*table, row, {});
    const std::string typed = services.dialogs.inputBox(std::string(side.prompt), "New High Score");
    table->entries[static_cast<std::size_t>(row)] = {normaliseName(typed), storedScore(score)};
    if (!writeTable(services, side.file, *table))
        return std::nullopt;
    return row;
}

}  // namespace

ListLines listLines(const ScoreTable& table, int highlightRow)
{
    ListLines lines;
    for (int i = 0; i < TableSize; ++i) {
        const ScoreEntry& entry = table.entries[static_cast<std::size_t>(i)];
        const int rank = i + 1;
        // Ranks 1 to 9 get a leading space, so that they line up with ranks 10 to 15.
        std::string text = rank < 10 ? " " : "";
        text += std::to_string(rank);
        text += ". ";
        text += nameToUtf8(entry.name);
        text += std::to_string(entry.score);
        lines[static_cast<std::size_t>(i)] = {std::move(text), 20, 20 + 12 * i, i == highlightRow ? Blue : Black};
    }
    return lines;
}

void Playagain(const Services& services, const std::function<void()>& pressStart)
{
    if (services.dialogs.askYesNo("Do you want to play again?", "Game Over")) {
        if (pressStart)
            pressStart();
    } else {
        services.process.endProgram();
    }
}

void Again(const Services& services, const std::function<void()>& init, const std::function<void()>& closeWindow)
{
    if (services.dialogs.askYesNo("Game Over, Would you like to play again?", "Game Over")) {
        if (init)
            init();
    } else {
        if (closeWindow)
            closeWindow();
        services.process.endProgram();
    }
}

bool ShowScoreFile(int highlightRow, const Services& services, ScoreLists& lists,
                   const std::function<void()>& pressStart)
{
    const std::optional<ScoreTable> table = readTable(services, RideScoreFile);
    if (!table)
        return false;
    lists.showScoreform(listLines(*table, highlightRow), [&] {
        if (!scoreListFromMenu)
            Playagain(services, pressStart);
        scoreListFromMenu = false;
    });
    return true;
}

bool ShowScoreFileB(int highlightRow, const Services& services, ScoreLists& lists, const std::function<void()>& init,
                    const std::function<void()>& closeWindow)
{
    const std::optional<ScoreTable> table = readTable(services, BlocksScoreFile);
    if (!table)
        return false;
    lists.showScFrmb(listLines(*table, highlightRow), [&] { Again(services, init, closeWindow); });
    return true;
}

void showScoreListFromMenu(const Services& services, ScoreLists& lists)
{
    scoreListFromMenu = true;
    if (!ShowScoreFile(0, services, lists, {}))
        scoreListFromMenu = false;
}

void AddToScoreFile(std::int32_t Ridescore, const Services& services, ScoreLists& lists,
                    const std::function<void()>& pressStart)
{
    // A file that fails, or a list that cannot be read back, still leads to the question.
    const std::optional<int> row = enterResult(RideSide, Ridescore, services);
    if (row && *row >= 0 && ShowScoreFile(*row, services, lists, pressStart))
        return;
    Playagain(services, pressStart);
}

void AddToScoreFileB(std::int16_t Blockscore, const Services& services, ScoreLists& lists,
                     const std::function<void()>& init, const std::function<void()>& closeWindow)
{
    const std::optional<int> row = enterResult(BlocksSide, Blockscore, services);
    if (row && *row >= 0 && ShowScoreFileB(*row, services, lists, init, closeWindow))
        return;
    Again(services, init, closeWindow);
}

}  // namespace prismvale::scores
