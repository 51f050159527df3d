// Vuz Ezer move preview: what a click would remove and score, found without touching the board.
#include "fakes.h"
#include "game/ride/ride_game.h"
#include "game/ride/ride_preview.h"
#include "ride_fixtures.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace prismvale::ride {
namespace {

using fixtures::boardOf;
using fixtures::cell;

struct PreviewCase {
    const char* name;
    std::vector<std::string> board;
    int column, row; /* the cell under the pointer */
    int colorCount;
    std::set<int> cells; /* what the click would remove */
    int points;
    bool clears;
    std::string text;
};

TEST(MovePreview, NamesTheGroupItsPointsAndAClearedBoard)
{
    const PreviewCase cases[] = {
        {"pair", {"23", "11"}, 1, 0, 6, {cell(0, 0), cell(1, 0)}, 6, false, "+6"},
        // Ten cells of colour 4 in an L round the other colours: 9 x (10 - 1).
        {"group of ten, nine colours",
         {"4123", "4567", "4891", "4444", "4442"},
         2, 1, 9,
         {cell(0, 0), cell(1, 0), cell(2, 0), cell(0, 1), cell(1, 1), cell(2, 1), cell(3, 1), cell(0, 2), cell(0, 3),
          cell(0, 4)},
         81, false, "+81"},
        {"last group on the board", {"7", "77"}, 0, 0, 8, {cell(0, 0), cell(1, 0), cell(0, 1)}, 16, true,
         "+16 \u00b7 clears the board +5000"},
        {"lone cell", {"12", "21"}, 0, 0, 9, {}, 0, false, ""},
        {"no diagonal, no wrap", {"1", "21232323232323232323232321"}, 25, 0, 9, {}, 0, false, ""},
        {"empty cell", {"1.1"}, 1, 0, 9, {}, 0, false, ""},
    };
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Board board = boardOf(c.board);
        const Board before = board;
        const MovePreview preview = previewMove(board, cell(c.column, c.row), c.colorCount);
        EXPECT_EQ(std::set<int>(preview.group.cells.begin(), preview.group.cells.begin() + preview.group.count), c.cells);
        EXPECT_EQ(preview.points, c.points);
        EXPECT_EQ(preview.clearsBoard, c.clears);
        EXPECT_EQ(previewText(preview), c.text);
        EXPECT_EQ(board, before) << "the preview only reads the board";
    }
}

TEST(MovePreview, AnEmptyCellKeepsItsOldCodeButPreviewsNothing)
{
    // Cell 1 was emptied by an earlier move and still carries colour 5, like its neighbours.
    Board board = boardOf({"555"});
    board.present[1] = false;
    EXPECT_EQ(previewMove(board, 1, 9).group.count, 0);
    EXPECT_EQ(previewMove(board, -1, 9).group.count, 0);
    EXPECT_EQ(previewMove(board, CellCount, 9).group.count, 0);
}

TEST(MovePreview, AgreesWithTheMoveItself)
{
    // Random boards of three colours hold groups of every size; each click is played on a fresh
    // copy of the game and must score what the preview said.
    GameSettings settings;
    settings.colorCount = 3;
    prismvale::testing::FakeServices fakes;
    std::mt19937 random(13);
    Board board;
    for (int i = 0; i < CellCount; ++i) {
        board.present[i] = i % 7 != 3 || i < 200; /* a few holes in the upper rows */
        board.Ridecells[i] = static_cast<std::int16_t>(1 + random() % 3);
    }
    for (int k = 0; k < CellCount; k += 5) {
        SCOPED_TRACE(k);
        RideGame game(settings, fakes.services());
        game.board = board;
        for (int i = 0; i < CellCount; ++i)
            game.Image1[i] = View{board.present[i], board.present[i] ? 1 : NoPicture};
        const MovePreview preview = previewMove(game.board, k, settings.colorCount);
        if (!board.present[k])
            continue;
        game.Image1_Click(k);
        EXPECT_EQ(game.Ridescore, preview.points);
    }
}

}  // namespace
}  // namespace prismvale::ride
