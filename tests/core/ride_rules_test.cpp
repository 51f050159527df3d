// Vuz Ezer board algorithms: the group search, the collapse and the end-of-move check on text boards.
#include "game/ride/ride_rules.h"
#include "ride_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace prismvale::ride {
namespace {

using fixtures::boardOf;
using fixtures::cell;
using fixtures::rowsOf;

/* Views that mirror `board`: shown exactly where a cell is present, with a picture per block that
   tells where the block started (100 + its cell). */
CellViews viewsOf(const Board& board)
{
    // The offset lets the collapse test trace a block back: a view that shows picture 126 belongs
    // to the block that started in cell 26.
    CellViews views{};
    for (int i = 0; i < CellCount; ++i)
        views[i] = View{board.present[i], board.present[i] ? 100 + i : NoPicture};
    return views;
}

// ---------------------------------------------------------------------------------------------
// The group search

struct SearchCase {
    const char* name;
    // Text rows run from the top down, so the last string is row 0. In {"23", "11"} the cell at
    // column 0, row 0 is therefore a 1.
    std::vector<std::string> before;
    int column, row; /* the clicked cell */
    std::vector<std::string> after;
    int scored; /* cells that earn points: the group but the clicked cell */
    // Google Test finds this function by argument lookup and prints the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }
};

class GroupSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(GroupSearch, RemovesTheConnectedCellsOfTheClickedColour)
{
    const SearchCase& c = GetParam();
    Board board = boardOf(c.before);
    // removeGroup() changes the board in place, so the old state is kept to work out which cells
    // it emptied.
    const Board before = board;
    const int k = cell(c.column, c.row);

    const Group group = removeGroup(board, k);

    // The expected text takes the same trip through boardOf() and rowsOf() as the result, so its
    // width and its empty top rows need not match the real board's layout.
    EXPECT_EQ(rowsOf(board), rowsOf(boardOf(c.after)));
    EXPECT_EQ(group.scored, c.scored);
    EXPECT_EQ(board.Ridecells, before.Ridecells) << "removed cells keep their colour codes";

    // The list of removed cells names each newly emptied cell once, the clicked one first.
    std::set<int> emptied;
    for (int i = 0; i < CellCount; ++i) {
        if (before.present[i] && !board.present[i])
            emptied.insert(i);
    }
    // Only the first count entries of cells belong to the group; what follows them is not looked
    // at.
    const std::set<int> listed(group.cells.begin(), group.cells.begin() + group.count);
    EXPECT_EQ(listed, emptied);
    // The sets above would hide a cell that was listed twice. Comparing count with the number of
    // emptied cells rules that out.
    EXPECT_EQ(group.count, static_cast<int>(emptied.size()));
    // A lone cell gives count 0 and scored 0, so it has no first entry, and count = scored + 1
    // holds only for a real group.
    if (group.count > 0) {
        EXPECT_EQ(group.cells[0], k);
        EXPECT_EQ(group.count, group.scored + 1);
    }
}

// Case names become part of the test names, so they must be unique and hold only letters, digits
// or underscores. In UShapeFoundFromOneArm the search has to go down the right arm, along row 1
// and up the left arm: seven cells are removed and six of them score.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupSearch,
    ::testing::Values(
        SearchCase{"HorizontalPair", {"23", "11"}, 0, 0, {"23", ".."}, 1},
        SearchCase{"VerticalPair", {"12", "13"}, 0, 1, {".2", ".3"}, 1},
        SearchCase{"LoneCell", {"12", "21"}, 0, 0, {"12", "21"}, 0},
        SearchCase{"NoDiagonals", {"21", "12"}, 1, 0, {"21", "12"}, 0},
        SearchCase{"NoJumpOverAnEmptyCell", {"1.1"}, 0, 0, {"1.1"}, 0},
        // Twelve cells of colour 5 wind round two holes; the 3s stay.
        SearchCase{"GroupAroundHoles", {"5553", "5.53", "5.55", "5555"}, 3, 1, {"...3", "...3", "....", "...."}, 11},
        SearchCase{"UShapeFoundFromOneArm", {"1.1", "1.1", "111", "222"}, 2, 3, {"...", "...", "...", "222"}, 6},
        SearchCase{"OtherColoursStay", {"131", "111", "313"}, 1, 1, {".3.", "...", "3.3"}, 5},
        // Cells 25 (end of row 0) and 26 (start of row 1) are not neighbours.
        SearchCase{"NoWrapFrom25To26", {"1", "23232323232323232323232321"}, 25, 0, {"1", "23232323232323232323232321"}, 0},
        SearchCase{"NoWrapFrom26To25", {"1", "23232323232323232323232321"}, 0, 1, {"1", "23232323232323232323232321"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

/* A full 20-row board in a checkerboard of colours 1 and 2, with the given cells set to colour 3. */
Board checkerboardWith(std::initializer_list<int> threes)
{
    Board board;
    for (int i = 0; i < CellCount; ++i) {
        board.present[i] = true;
        // Row plus column changes by one between neighbours, so no two of them share a colour.
        // Cells 25 and 26 both get 2, because 0 + 25 and 1 + 0 are odd; a search that wrapped
        // round the row end would therefore find a false pair.
        board.Ridecells[i] = static_cast<std::int16_t>(1 + (i / BoardColumns + i % BoardColumns) % 2);
    }
    for (int i : threes)
        board.Ridecells[i] = 3;
    return board;
}

TEST(GroupSearchEdges, TopAndBottomRowsHaveNoNeighbourBeyondTheBoard)
{
    struct Case {
        const char* name;
        std::initializer_list<int> group;
        int clicked;
    };
    // Row 19 is cells 494 to 519 and row 0 is cells 0 to 25. The cell above 519 would be 545 and
    // the one below 0 would be -26, both outside the 520 cells, so these cases exercise the bounds
    // of each direction.
    const Case cases[] = {
        {"top row, horizontal", {518, 519}, 519},
        {"top right, vertical", {493, 519}, 519},
        {"top left, vertical", {468, 494}, 494},
        {"bottom row, horizontal", {0, 1}, 0},
        {"bottom right, vertical", {25, 51}, 25},
        {"top row lone cell", {}, 500},
        {"bottom row lone cell", {}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board = checkerboardWith(c.group);
        const Group group = removeGroup(board, c.clicked);
        const std::set<int> expected(c.group);
        // An empty group stands for a lone cell, which must score 0 and not -1.
        EXPECT_EQ(group.scored, expected.empty() ? 0 : static_cast<int>(expected.size()) - 1);
        for (int i = 0; i < CellCount; ++i)
            ASSERT_EQ(board.present[i], !expected.contains(i)) << i;
    }
}

TEST(GroupSearchEdges, AWholeBoardOfOneColourGoesAtOnce)
{
    Board board;
    board.present.fill(true);
    board.Ridecells.fill(4);
    // This is the largest possible group: the list needs room for all 520 cells, and a cell that
    // was already taken must not be entered again.
    const Group group = removeGroup(board, cell(13, 10));
    EXPECT_EQ(group.count, CellCount);
    EXPECT_EQ(group.scored, CellCount - 1);
    EXPECT_TRUE(std::none_of(board.present.begin(), board.present.end(), [](bool p) { return p; }));
}

// ---------------------------------------------------------------------------------------------
// The collapse

struct CollapseCase {
    const char* name;
    std::vector<std::string> before;
    // The highest column that the close-up checks for being empty. With 24 it can still pull
    // column 25 into column 24.
    int columnLimit;
    std::vector<std::string> after;
    // The limit drops by one for each empty column closed. A cleared board closes 25 of them and
    // goes from 24 to -1, so the limit must be able to go negative.
    int columnLimitAfter;
    friend void PrintTo(const CollapseCase& c, std::ostream* os) { *os << c.name; }
};

class Collapse : public ::testing::TestWithParam<CollapseCase> {};

TEST_P(Collapse, BlocksFallThenEmptyColumnsClose)
{
    const CollapseCase& c = GetParam();
    Board board = boardOf(c.before);
    // The views have to be made before the collapse, since their picture numbers record where each
    // block started.
    CellViews views = viewsOf(board);
    std::int16_t limit = static_cast<std::int16_t>(c.columnLimit);

    collapse(board, limit, views);

    EXPECT_EQ(rowsOf(board), rowsOf(boardOf(c.after)));
    EXPECT_EQ(limit, c.columnLimitAfter);
    for (int i = 0; i < CellCount; ++i) {
        ASSERT_EQ(views[i].visible, board.present[i]) << i;
        if (board.present[i]) {
            // The view shows the picture of the block that came to rest here, which has its code.
            const int from = views[i].picture - 100;
            // This compares codes, so two blocks of one colour may stand in for each other here.
            // at() throws if the picture number does not lead back to a cell.
            ASSERT_EQ(boardOf(c.before).Ridecells.at(from), board.Ridecells[i]) << i;
        }
    }
}

// The final limit can be counted by hand: in {"12"} with limit 24, columns 2 to 24 are empty,
// which is 23 columns, so it ends at 1. In EmptyColumnAndFallTogether the 5 first falls from row 2
// to row 1, and then column 2 moves into the empty column 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Collapse,
    ::testing::Values(
        // Small boards start with the column limit at their last column but one, as after many
        // close-ups, so that the empty columns to their right are out of reach.
        CollapseCase{"NothingRemoved", {"12", "34"}, 1, {"12", "34"}, 1},
        CollapseCase{"HoleInTheMiddleOfAColumn", {"4", "3", ".", ".", "2", ".", "1"}, 0, {"4", "3", "2", "1"}, 0},
        CollapseCase{"HolesInSeveralColumnsKeepOrder",
                     {"1.3", ".23", "3.1", "2..", ".21"},
                     2,
                     {"..3", "1.3", "321", "221"},
                     2},
        CollapseCase{"OneEmptiedColumnAtTheStartOfAGame",
                     {"273849516273.4951627384951", "429753186429.5318642975318"},
                     24,
                     {"2738495162734951627384951", "4297531864295318642975318"},
                     23},
        CollapseCase{"OneEmptiedColumn", {"1.3", "2.4"}, 2, {"13", "24"}, 1},
        CollapseCase{"TwoEmptiedColumns", {"1.2.34", "5.6.78"}, 5, {"1234", "5678"}, 3},
        CollapseCase{"EmptyColumnAndFallTogether", {"3.5", "2..", "1.4"}, 2, {"3", "25", "14"}, 1},
        CollapseCase{"EmptyColumnZeroClosesLikeAnyOther", {".12", ".34"}, 2, {"12", "34"}, 1},
        CollapseCase{"ColumnBeyondTheLimitStaysOpen", {"12.3"}, 1, {"12.3"}, 1},
        CollapseCase{"EmptyColumnAtTheLimitCloses", {"12.3"}, 2, {"123"}, 1},
        // Every empty column within reach counts, also with nothing to its right.
        CollapseCase{"EmptyColumnsAtTheRightEdgeLowerTheLimit", {"12"}, 24, {"12"}, 1},
        CollapseCase{"ClearedBoard", {}, 24, {}, -1},
        CollapseCase{"LastColumnMovesAllTheWayToColumnZero",
                     {".........................5", ".........................6"},
                     24,
                     {"5", "6"},
                     -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CollapseCodes, ABlockLeavesCodeZeroBehindWhileUntouchedEmptyCellsKeepTheirCodes)
{
    // Column 0: blocks at rows 0 and 3, removed cells (code 7) at rows 1, 2 and 4.
    Board board = boardOf({"7", "2", "7", "7", "1"});
    // Clearing only the present flags, as a removal does, leaves code 7 behind in the three cells.
    board.present[cell(0, 1)] = board.present[cell(0, 2)] = board.present[cell(0, 4)] = false;
    CellViews views = viewsOf(board);
    std::int16_t limit = 24;

    // The 2 falls from row 3 through row 2 to row 1. Each cell it leaves gets code 0, while the 7
    // in row 1 is overwritten by the 2.
    collapse(board, limit, views);

    EXPECT_EQ(rowsOf(board), rowsOf(boardOf({"2", "1"})));
    EXPECT_EQ(board.Ridecells[cell(0, 2)], 0) << "the block passed through";
    EXPECT_EQ(board.Ridecells[cell(0, 3)], 0) << "the block started here";
    EXPECT_EQ(board.Ridecells[cell(0, 4)], 7) << "above the old top block nothing moved";
}

/* The collapse step by step, one block one cell at a time, as the rules describe it: twenty passes
   of the fall, then passes of the close-up over columns 0..limit until one finds no empty column. */
void collapseStepByStep(Board& board, std::int16_t& limit, CellViews& views)
{
    // The code has to be copied before the source is set to 0. The source view is hidden but keeps
    // its old picture number.
    auto move = [&](int from, int to) {
        views[to].picture = views[from].picture;
        board.present[from] = false;
        views[from].visible = false;
        board.Ridecells[to] = board.Ridecells[from];
        board.Ridecells[from] = 0;
        board.present[to] = true;
        views[to].visible = true;
    };
    // Going upwards, a block moves at most one row per pass, because its new cell has already been
    // visited. A lone block in row 19 needs 19 passes to reach row 0, so twenty are enough. Cell
    // 493 is the last one with a row above it.
    for (int pass = 0; pass < 20; ++pass) {
        for (int s = 0; s <= 493; ++s) {
            if (board.present[s + 26] && !board.present[s])
                move(s + 26, s);
        }
    }
    // With a limit of at most 24 there are at most 25 columns to check, and each pass that finds
    // an empty one lowers the limit, so 25 passes are enough.
    for (int pass = 0; pass < 25; ++pass) {
        int found = -1;
        for (int c = 0; c <= limit; ++c) {
            // Here c is both the column and its cell in row 0. Looking at that cell alone is
            // enough only because the fall is finished: a settled column with an empty bottom cell
            // is empty throughout. The last hit wins, so the rightmost empty column closes first.
            if (!board.present[c])
                found = c;
        }
        if (found < 0)
            continue;
        --limit;
        for (int r = 0; r <= 19; ++r) {
            // The shift runs to column 24 whatever the limit is, so blocks beyond the limit move
            // along too. Stopping there keeps s + 1 inside the row, and going from left to right
            // lets each move free the target of the next.
            for (int s = found + 26 * r; s <= 24 + 26 * r; ++s) {
                if (board.present[s + 1] && !board.present[s])
                    move(s + 1, s);
            }
        }
    }
}

TEST(CollapseCodes, GivesTheSameBoardCodesPicturesAndLimitAsTheStepByStepRule)
{
    // The fixed seed repeats the same boards on every run. Plain remainders are used because the
    // output of mt19937 is set by the standard, while that of the library's distributions is not.
    std::mt19937 random(7);
    for (int trial = 0; trial < 400; ++trial) {
        SCOPED_TRACE(trial);
        // A settled board with columns of random heights and random holes, some columns emptied.
        Board board;
        const int emptyChance = static_cast<int>(random() % 40);
        for (int c = 0; c < BoardColumns; ++c) {
            const bool emptied = static_cast<int>(random() % 100) < emptyChance;
            const int height = static_cast<int>(random() % 21);
            for (int r = 0; r < BoardRows; ++r) {
                const int i = cell(c, r);
                // Absent cells get a code as well, so the comparison also covers the codes left in
                // empty cells.
                board.Ridecells[i] = static_cast<std::int16_t>(1 + random() % 9);
                board.present[i] = !emptied && r < height && random() % 3 != 0;
            }
        }
        CellViews views = viewsOf(board);
        std::int16_t limit = static_cast<std::int16_t>(random() % 25);
        // Both methods work in place, so the second one needs its own copies, taken before the
        // first one runs.
        Board expected = board;
        CellViews expectedViews = views;
        std::int16_t expectedLimit = limit;

        collapse(board, limit, views);
        collapseStepByStep(expected, expectedLimit, expectedViews);

        ASSERT_EQ(board, expected);
        ASSERT_EQ(limit, expectedLimit);
        for (int i = 0; i < CellCount; ++i) {
            ASSERT_EQ(views[i].visible, expectedViews[i].visible) << i;
            // A hidden view may still hold the picture of a block that has left, so pictures are
            // compared only where a block is shown.
            if (views[i].visible) {
                ASSERT_EQ(views[i].picture, expectedViews[i].picture) << i;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The end-of-move check

TEST(EndOfMoveCheck, ClearedBoardSingleCellAndBoardsWithoutPairs)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        EndCheck expected;
    };
    // A single block has no partner either, but it must give NoMove and not Cleared, which is kept
    // for a board with no blocks at all.
    const Case cases[] = {
        {"cleared", {}, EndCheck::Cleared},
        {"single cell", {"4"}, EndCheck::NoMove},
        {"single cell at the right edge", {".........................5"}, EndCheck::NoMove},
        {"two colours side by side", {"12"}, EndCheck::NoMove},
        {"vertical pair in rows 0 and 1", {"1", "1"}, EndCheck::MoveExists},
        {"horizontal pair in row 0", {"2112"}, EndCheck::MoveExists},
        {"cells 25 and 26 are no pair", {"1", "21212121212121212121212121"}, EndCheck::NoMove},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(endCheck(boardOf(c.rows)), c.expected);
    }
}

TEST(EndOfMoveCheck, FindsAPairInEveryPositionOfAFullBoard)
{
    // The plain checkerboard must have no move; otherwise the pairs below would prove nothing.
    EXPECT_EQ(endCheck(checkerboardWith({})), EndCheck::NoMove);
    struct Case {
        const char* name;
        int a, b;
    };
    const Case pairs[] = {
        {"top row, left end", 494, 495},
        {"top row, right end", 518, 519},
        {"top row, middle", 506, 507},
        {"column 25, rows 18 and 19", 493, 519},
        {"column 0, rows 18 and 19", 468, 494},
        {"column 24, rows 18 and 19", 492, 518},
        {"row 18, right end", 492, 493},
        {"bottom row, right end", 24, 25},
        {"column 0, rows 0 and 1", 0, 26},
        {"column 25, rows 0 and 1", 25, 51},
        {"middle, vertical", 260, 286},
    };
    for (const Case& c : pairs) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(endCheck(checkerboardWith({c.a, c.b})), EndCheck::MoveExists);
    }
    // Two cells of one colour that are not neighbours.
    for (auto [a, b] : {std::pair{25, 26}, std::pair{493, 494}, std::pair{0, 27}, std::pair{519, 492}}) {
        // Cells 25 and 26, like 493 and 494, differ by 1 but lie in different rows. Cells 0 and
        // 27, like 492 and 519, touch only at a corner.
        SCOPED_TRACE(std::to_string(a) + " and " + std::to_string(b));
        EXPECT_EQ(endCheck(checkerboardWith({a, b})), EndCheck::NoMove);
    }
}

TEST(EndOfMoveCheck, AnEmptyCellIsNoPartnerWhateverItsCode)
{
    Board board = boardOf({"11"});
    // Comparing codes alone would still see a pair of 1s here, so the check has to look at present
    // for both cells.
    board.present[1] = false; // emptied, code 1 left behind
    EXPECT_EQ(endCheck(board), EndCheck::NoMove);
}

}  // namespace
}  // namespace prismvale::ride
