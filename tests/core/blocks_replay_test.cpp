// A whole Blocks game replayed from scripted keys and random numbers to its end: the score, the board,
// the bytes of "highscoreB.dat" and both answers to the play-again question.
#include "blocks_fixtures.h"
#include "fakes.h"
#include "game/blocks/blocks_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace prismvale::blocks {
namespace {

using namespace fixtures;
using prismvale::testing::FakeScoreLists;
using prismvale::testing::FakeServices;
using prismvale::testing::ProgramEnded;

/* Rows 3 to 11 of the dealt board: column 2 holds a 1 just below the Playline 1-1-2-3-4-5-6-7. */
const std::vector<std::string> Deal = {
    "12345671", "23456712", "34567123", "45671234", "11234567", "56112345", "67123456", "71234567", "12345671",
};

/* The deal, then a long stream of well-spread numbers for the growth. */
std::vector<double> scriptedNumbers()
{
    std::vector<double> numbers;
    for (const std::string& row : Deal)
        for (const char c : row)
            numbers.push_back(drawFor(codeOf(c), ColourCount));
    std::uint32_t state = 12345;
    for (int n = 0; n < 20000; ++n) {
        state = state * 1664525u + 1013904223u;
        numbers.push_back(static_cast<double>(state >> 8) / static_cast<double>(1u << 24));
    }
    return numbers;
}

TEST(BlocksReplay, AWholeGameToTheQuestion)
{
    for (const bool playAgain : {true, false}) {
        SCOPED_TRACE(playAgain ? "Yes" : "No");
        FakeServices fakes;
        GameSettings settings;
        FakeScoreLists lists(fakes.dialogs);
        int windowClosed = 0;
        BlocksGame game(settings, fakes.services(), lists, [&] { ++windowClosed; });
        fakes.random.numbers = scriptedNumbers();
        fakes.dialogs.inputAnswers = {"ab"};
        fakes.dialogs.yesNoAnswers = {playAgain};
        game.Form_Load();

        // Two steps right to column 2, then push it up: 1-1-1 on the Playline.
        for (const int key : {KeyRight, KeyRight, KeyUp})
            game.Picture1_KeyDown(key);
        EXPECT_EQ(playlineOf(game.cells), "11134567");
        EXPECT_EQ(game.Blockscore, 15);
        // Keys are dropped until the removal step; the blocks of row 6 drop into the Playline.
        game.Picture1_KeyDown(KeyLeft);
        game.Timer1_Timer();
        EXPECT_EQ(playlineOf(game.cells), "45234567");
        EXPECT_EQ(game.Playcolumn, 2);
        EXPECT_EQ(fakes.audio.sounds,
                  (std::vector<std::string>{"/prismvale/One3.wav", "/prismvale/One3.wav", "/prismvale/One4.wav"}));

        // The growth runs until the board is full but for one cell.
        Cells atQuestion{};
        bool ended = false;
        int ticks = 0;
        try {
            while (fakes.dialogs.asked.empty() && ticks < 100000) {
                ASSERT_TRUE(game.Timer2.enabled);
                atQuestion = game.cells;
                game.Timer2_Timer();
                ++ticks;
            }
        } catch (const ProgramEnded&) {
            ended = true;
        }
        SCOPED_TRACE(ticks);
        EXPECT_EQ(std::count(atQuestion.begin(), atQuestion.end(), 0), 1) << "the last free cell stays free";
        EXPECT_EQ(playlineOf(atQuestion), "45234567") << "growth never touches the Playline";

        // The name box, the list with the new row, its CLOSE, then the question.
        ASSERT_EQ(fakes.dialogs.asked.size(), 2u);
        EXPECT_EQ(fakes.dialogs.asked[0].text, "Please enter your name for the High-Score board.");
        EXPECT_EQ(fakes.dialogs.asked[1].text, "Game Over, Would you like to play again?");
        ASSERT_EQ(lists.shown.size(), 1u);
        EXPECT_EQ(lists.shown[0].lines[0].text, " 1. AB........15");
        std::vector<std::uint8_t> expected = {10, 0, 'A', 'B', '.', '.', '.', '.', '.', '.', '.', '.'};
        expected.resize(expected.size() + 14 * 2, 0);
        expected.push_back(15);
        expected.push_back(0);
        expected.resize(expected.size() + 14 * 2, 0);
        EXPECT_EQ(fakes.files.files["highscoreB.dat"], expected);

        if (playAgain) {
            EXPECT_FALSE(ended);
            EXPECT_EQ(windowClosed, 0);
            EXPECT_EQ(game.Blockscore, 0);
            EXPECT_EQ(std::count(game.cells.begin(), game.cells.end(), 0), 48) << "a new game in the same window";
            EXPECT_FALSE(game.Timer2.enabled);
        } else {
            EXPECT_TRUE(ended);
            EXPECT_EQ(windowClosed, 1);
            EXPECT_EQ(game.cells, atQuestion) << "the ended board stays as it was";
        }
    }
}

}  // namespace
}  // namespace prismvale::blocks
