// Whole games of Vuz Ezer replayed from scripted boards to their end: the final score, "Winner", the
// high-score file's bytes and the answer to the play-again question.
#include "fakes.h"
#include "game/ride/ride_game.h"
#include "ride_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace prismvale::ride {
namespace {

using fixtures::cell;
using fixtures::rowsOf;
using prismvale::testing::FakeScoreLists;
using prismvale::testing::FakeServices;
using prismvale::testing::ProgramEnded;

/* Draws that deal code colourAt(i) into cell i when n colours are in play. */
std::vector<double> drawsFor(int n, const std::function<int(int)>& colourAt)
{
    std::vector<double> draws;
    for (int i = 0; i < CellCount; ++i)
        draws.push_back((colourAt(i) - 1 + 0.5) / n);
    return draws;
}

/* The bytes of a score file whose only entry is `name` with `score`. */
std::vector<std::uint8_t> fileWithOneEntry(const std::string& name, std::int16_t score)
{
    std::vector<std::uint8_t> bytes(2 + name.size() + 14 * 2 + 15 * 2, 0);
    bytes[0] = static_cast<std::uint8_t>(name.size());
    std::copy(name.begin(), name.end(), bytes.begin() + 2);
    const std::size_t scores = 2 + name.size() + 14 * 2;
    bytes[scores] = static_cast<std::uint8_t>(score & 0xff);
    bytes[scores + 1] = static_cast<std::uint8_t>((score >> 8) & 0xff);
    return bytes;
}

/* The scripted boxes, with a look at the game whenever one opens. */
class WatchedDialogs final : public Dialogs {
public:
    explicit WatchedDialogs(prismvale::testing::FakeDialogs& answers) : answers_(answers) {}
    bool askYesNo(const std::string& text, const std::string& title) override
    {
        watch();
        return answers_.askYesNo(text, title);
    }
    void message(const std::string& text, const std::string& title) override
    {
        watch();
        answers_.message(text, title);
    }
    std::string inputBox(const std::string& prompt, const std::string& title) override
    {
        watch();
        return answers_.inputBox(prompt, title);
    }
    Rgb pickColour(Rgb current) override { return answers_.pickColour(current); }

    std::function<void()> onOpen;

private:
    void watch()
    {
        if (onOpen)
            onOpen();
    }
    prismvale::testing::FakeDialogs& answers_;
};

class RideReplay : public ::testing::Test {
protected:
    int presentCells() const { return static_cast<int>(std::count(game.board.present.begin(), game.board.present.end(), true)); }

    GameSettings settings;
    FakeServices fakes;
    WatchedDialogs dialogs{fakes.dialogs};
    FakeScoreLists lists{fakes.dialogs};
    RideGame game{settings,
                  Services{fakes.pictures, fakes.files, fakes.audio, dialogs, fakes.random, fakes.documents,
                           fakes.process},
                  lists};
};

TEST_F(RideReplay, ClearingTheBoardWinsTheBonusAndYesDealsANewBoard)
{
    // Nine colours. The bottom row is all 7s; above it every column has one colour of 1..6, and
    // no two neighbouring columns share one.
    settings.soundOn = true;
    fakes.random = prismvale::testing::ScriptedRandom(drawsFor(9, [](int i) {
        return i < BoardColumns ? 7 : 1 + i % BoardColumns % 6;
    }));
    game.Form_Load();
    ASSERT_EQ(settings.colorCount, 9);

    // The bottom row goes at once (25 x 9) and every column falls one row.
    game.Image1_Click(cell(17, 0));
    EXPECT_EQ(game.Ridescore, 225);
    EXPECT_EQ(presentCells(), CellCount - BoardColumns);
    EXPECT_FALSE(game.board.present[cell(0, 19)]);

    // A column of 19 from the middle (18 x 9): the columns to its right close up.
    game.Image1_Click(cell(5, 10));
    EXPECT_EQ(game.Ridescore, 225 + 162);
    EXPECT_EQ(game.Columnlimit, 23);
    EXPECT_EQ(game.board.Ridecells[cell(5, 0)], 1) << "column 6 moved into column 5";

    // Column 0, taken back, then taken again: the points count twice.
    game.Image1_Click(cell(0, 0));
    EXPECT_EQ(game.Columnlimit, 22);
    EXPECT_EQ(game.board.Ridecells[cell(0, 0)], 2) << "column 1 moved into column 0";
    game.Command2_Click();
    EXPECT_EQ(game.Columnlimit, 23);
    EXPECT_EQ(game.board.Ridecells[cell(0, 0)], 1);
    int score = 225 + 3 * 162;
    game.Image1_Click(cell(0, 18));
    EXPECT_EQ(game.Ridescore, score);

    // The remaining 24 columns, always the leftmost one, each closing as it goes. The last one
    // clears the board.
    fakes.dialogs.inputAnswers = {"ab"};
    fakes.dialogs.yesNoAnswers = {true};
    for (int columns = 24; columns > 1; --columns) {
        SCOPED_TRACE(columns);
        ASSERT_EQ(presentCells(), columns * (BoardRows - 1));
        game.Image1_Click(cell(0, 0));
        score += 162;
        ASSERT_EQ(game.Ridescore, score);
        ASSERT_TRUE(fakes.dialogs.asked.empty()) << "the game goes on while a pair is left";
    }
    std::vector<std::string> boardAsked = {"not asked"};
    std::string scoreAsked;
    bool winnerAsked = false;
    dialogs.onOpen = [&] {
        boardAsked = rowsOf(game.board);
        scoreAsked = game.Label1;
        winnerAsked = game.Label3Visible;
        dialogs.onOpen = nullptr;
    };
    game.Image1_Click(cell(0, 0));

    const std::int32_t finalScore = score + 162 + 5000;
    EXPECT_EQ(finalScore, 225 + 27 * 162 + 5000);
    // The name box opens over the cleared board, with the bonus in the score and "Winner" shown.
    EXPECT_EQ(boardAsked, std::vector<std::string>{});
    EXPECT_EQ(scoreAsked, std::to_string(finalScore));
    EXPECT_TRUE(winnerAsked);
    EXPECT_EQ(fakes.files.files.at("highscore.dat"), fileWithOneEntry("AB........", static_cast<std::int16_t>(finalScore)));
    ASSERT_EQ(lists.shown.size(), 1u);
    EXPECT_EQ(lists.shown[0].window, "Scoreform");
    EXPECT_EQ(lists.shown[0].lines[0].text, " 1. AB........" + std::to_string(finalScore));
    EXPECT_EQ(lists.shown[0].boxesWhileOpen, 1u) << "the question comes while the list is on the screen";
    ASSERT_EQ(fakes.dialogs.asked.size(), 2u);
    EXPECT_EQ(fakes.dialogs.asked[0].kind, "input");
    EXPECT_EQ(fakes.dialogs.asked[0].text, "Please enter your name for the high-score board.");
    EXPECT_EQ(fakes.dialogs.asked[0].title, "New High Score");
    EXPECT_EQ(fakes.dialogs.asked[1].kind, "yesno");
    EXPECT_EQ(fakes.dialogs.asked[1].text, "Do you want to play again?");
    EXPECT_EQ(fakes.dialogs.asked[1].title, "Game Over");

    // Yes pressed Start: a new board, score 0, no "Winner", no undo.
    EXPECT_EQ(presentCells(), CellCount);
    EXPECT_EQ(game.Ridescore, 0);
    EXPECT_EQ(game.Label1, "0");
    EXPECT_FALSE(game.Label3Visible);
    EXPECT_FALSE(game.Command2Visible);
    EXPECT_EQ(game.Columnlimit, 24);
    EXPECT_EQ(fakes.random.reseeds, 2);
    EXPECT_EQ(fakes.audio.sounds.size(), 28u) << "one group sound per move that removed a group";
}

TEST_F(RideReplay, ABoardWithoutAPairEndsTheGameWithoutBonusAndNoEndsTheProgram)
{
    // Six colours in a checkerboard of 1s and 2s, with one vertical pair of 3s at the bottom left.
    // Taking the pair lets column 0 fall two rows: still a checkerboard, so no move is left.
    settings.colorCount = 6;
    fakes.random = prismvale::testing::ScriptedRandom(drawsFor(6, [](int i) {
        return i == cell(0, 0) || i == cell(0, 1) ? 3 : 1 + (i / BoardColumns + i % BoardColumns) % 2;
    }));
    game.Form_Load();
    fakes.dialogs.inputAnswers = {""};
    fakes.dialogs.yesNoAnswers = {false};

    try {
        game.Image1_Click(cell(0, 1));
        FAIL() << "No must end the program";
    } catch (const ProgramEnded& ended) {
        EXPECT_EQ(ended.status, 0);
    }

    EXPECT_EQ(game.Ridescore, 6);
    EXPECT_EQ(game.Label1, "6");
    EXPECT_FALSE(game.Label3Visible);
    EXPECT_EQ(presentCells(), CellCount - 2);
    EXPECT_EQ(rowsOf(game.board).front(), ".1212121212121212121212121");
    EXPECT_EQ(fakes.files.files.at("highscore.dat"), fileWithOneEntry("..........", 6));
    ASSERT_EQ(fakes.dialogs.asked.size(), 2u);
    EXPECT_EQ(fakes.dialogs.asked[1].text, "Do you want to play again?");
}

TEST_F(RideReplay, AScoreThatDoesNotRankGoesStraightToTheQuestion)
{
    fakes.files.files["highscore.dat"] = fileWithOneEntry("BEST......", 9000);
    // Fill the other 14 rows too, so that 6 points cannot rank.
    std::vector<std::uint8_t> bytes;
    for (int row = 0; row < 15; ++row) {
        bytes.push_back(10);
        bytes.push_back(0);
        for (char ch : std::string("BEST......"))
            bytes.push_back(static_cast<std::uint8_t>(ch));
    }
    for (int row = 0; row < 15; ++row) {
        bytes.push_back(100);
        bytes.push_back(0);
    }
    fakes.files.files["highscore.dat"] = bytes;
    settings.colorCount = 6;
    fakes.random = prismvale::testing::ScriptedRandom(drawsFor(6, [](int i) {
        return i == cell(0, 0) || i == cell(0, 1) ? 3 : 1 + (i / BoardColumns + i % BoardColumns) % 2;
    }));
    game.Form_Load();
    fakes.dialogs.yesNoAnswers = {true};

    game.Image1_Click(cell(0, 0));

    ASSERT_EQ(fakes.dialogs.asked.size(), 1u);
    EXPECT_EQ(fakes.dialogs.asked[0].text, "Do you want to play again?");
    EXPECT_TRUE(lists.shown.empty());
    EXPECT_EQ(fakes.files.files.at("highscore.dat"), bytes);
    EXPECT_EQ(game.Ridescore, 0) << "Yes started a new game";
    EXPECT_EQ(presentCells(), CellCount);
}

}  // namespace
}  // namespace prismvale::ride
