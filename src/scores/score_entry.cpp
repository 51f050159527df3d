// The end of a game on the high-score tables: entering a result, the list windows, the play-again question.
#include "scores/score_entry.h"

#include <exception>
#include <new>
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

/* Tells the player that the side's file failed, naming it and the reason. */
void reportFileFailure(const Services& services, std::string_view file, const FileResult& result)
{
    const char* what = result.failure == FileFailure::CannotCreate ? "cannot be created"
                       : result.failure == FileFailure::CannotWrite ? "cannot be written"
                                                                    : "cannot be read";
    services.dialogs.message("The high-score list \"" + filePath(services, file) + "\" " + what + ":\n"
                                 + result.reason + ".",
                             "Prismvale");
}

/* The table in `file` for a list window, or nothing after a message when it cannot be read. A
   file that cannot be written still shows, and one that cannot be created shows as empty. */
std::optional<ScoreTable> readForList(const Services& services, std::string_view file)
{
    std::vector<std::uint8_t> bytes;
    const FileResult result = services.files.readBinary(file, tableBytesWanted, bytes);
    if (result.failure == FileFailure::CannotRead) {
        reportFileFailure(services, file, result);
        return std::nullopt;
    }
    return decodeTable(result.ok() || result.failure == FileFailure::CannotWrite ? bytes
                                                                                 : std::vector<std::uint8_t>());
}

/* Tells the player that the result could not be saved in the side's file, and why. */
void reportSaveFailure(const Services& services, std::string_view file, const FileResult& result)
{
    services.dialogs.message("Your result cannot be saved in the high-score list \"" + filePath(services, file)
                                 + "\":\n" + result.reason + ".",
                             "Prismvale");
}

/* The table after a result was entered, and the row taken (-1 when the score did not rank). */
struct Entered {
    ScoreTable table;
    int row = -1;
};

/* Enters `score` into the side's file when it ranks: the name box, then the write. Nothing when
   the file failed (the player was told). The file is opened for reading and writing before
   anything is asked, so a file that cannot take the result never asks for a name. */
std::optional<Entered> enterResult(const Side& side, std::int32_t score, const Services& services)
{
    std::vector<std::uint8_t> bytes;
    if (const FileResult result = services.files.readBinary(side.file, tableBytesWanted, bytes); !result.ok()) {
        reportFileFailure(services, side.file, result);
        return std::nullopt;
    }
    Entered entered{decodeTable(bytes), -1};
    if (rankOf(entered.table, score) < 0)
        return entered;
    const std::string typed = services.dialogs.inputBox(std::string(side.prompt), "New High Score");
    const ScoreEntry entry{normaliseName(typed), storedScore(score)};
    // Another copy of the game may have saved a result while the name was typed: the table is read
    // again with the file locked, and the result goes where it ranks now.
    const FileResult result = services.files.updateBinary(
        side.file, tableBytesWanted,
        [&](std::span<const std::uint8_t> now) -> std::optional<std::vector<std::uint8_t>> {
            entered.table = decodeTable(now);
            entered.row = rankOf(entered.table, score);
            if (entered.row < 0)
                return std::nullopt;
            insertAt(entered.table, entered.row, entry);
            return encodeTable(entered.table);
        });
    if (!result.ok()) {
        reportSaveFailure(services, side.file, result);
        return std::nullopt;
    }
    return entered;
}

/* An error nobody expected (out of memory, say) stopped the entry: the player is told, and the
   question still follows. */
void reportUnexpected(const Services& services, const std::exception& error)
{
    const bool memory = dynamic_cast<const std::bad_alloc*>(&error) != nullptr;
    services.dialogs.message(std::string("The high-score list could not be updated:\n")
                                 + (memory ? "there is not enough memory" : error.what()) + ".",
                             "Prismvale");
}

void showScoreform(const ScoreTable& table, int highlightRow, ScoreLists& lists,
                   const std::function<void()>& playagain)
{
    lists.showScoreform(listLines(table, highlightRow), [&] {
        if (!scoreListFromMenu)
            playagain();
        scoreListFromMenu = false;
    });
}

void showScFrmb(const ScoreTable& table, int highlightRow, ScoreLists& lists, const std::function<void()>& again)
{
    lists.showScFrmb(listLines(table, highlightRow), again);
}

/* The game end of either side: the entry, the list when a row was taken, and `question` once,
   whatever failed before it. */
void endOfGame(const Side& side, std::int32_t score, const Services& services,
               const std::function<void(const ScoreTable&, int, const std::function<void()>&)>& showList,
               const std::function<void()>& question)
{
    bool asked = false;
    const std::function<void()> askOnce = [&] {
        asked = true;
        question();
    };
    try {
        if (const std::optional<Entered> entered = enterResult(side, score, services); entered && entered->row >= 0) {
            showList(entered->table, entered->row, askOnce);
            return;
        }
    } catch (const std::exception& error) {
        // What failed after the question (the new game it started) is not the entry's to report.
        if (asked)
            throw;
        reportUnexpected(services, error);
    }
    askOnce();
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
    const std::optional<ScoreTable> table = readForList(services, RideScoreFile);
    if (!table)
        return false;
    showScoreform(*table, highlightRow, lists, [&] { Playagain(services, pressStart); });
    return true;
}

bool ShowScoreFileB(int highlightRow, const Services& services, ScoreLists& lists, const std::function<void()>& init,
                    const std::function<void()>& closeWindow)
{
    const std::optional<ScoreTable> table = readForList(services, BlocksScoreFile);
    if (!table)
        return false;
    showScFrmb(*table, highlightRow, lists, [&] { Again(services, init, closeWindow); });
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
    // The list shows the table just written: the file is read once.
    endOfGame(
        RideSide, Ridescore, services,
        [&](const ScoreTable& table, int row, const std::function<void()>& question) {
            showScoreform(table, row, lists, question);
        },
        [&] { Playagain(services, pressStart); });
}

void AddToScoreFileB(std::int16_t Blockscore, const Services& services, ScoreLists& lists,
                     const std::function<void()>& init, const std::function<void()>& closeWindow)
{
    endOfGame(
        BlocksSide, Blockscore, services,
        [&](const ScoreTable& table, int row, const std::function<void()>& question) {
            showScFrmb(table, row, lists, question);
        },
        [&] { Again(services, init, closeWindow); });
}

}  // namespace prismvale::scores
