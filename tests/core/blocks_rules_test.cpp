// Blocks board algorithms: column pushes, the Playline turn, the line search, scoring, drop and growth.
#include "blocks_fixtures.h"
#include "game/blocks/blocks_rules.h"

#include <gtest/gtest.h>

namespace prismvale::blocks {
namespace {

using namespace fixtures;

// One push of column 3. When `moves` is false the column is checked against `before`, so `after`
// stays empty and is not read.
struct PushCase {
    const char* name;
    bool up;
    std::string before; /* column 3, top cell first; row 7 is the Playline */
    bool moves;
    std::string after;
};

TEST(BlocksPush, MovesTheWholeColumnOrNothing)
{
    // A push needs a free cell at the edge the column moves towards and a block next to the
    // Playline on the side it comes from. "...12345......." fills rows 3 to 7 but not row 8, so
    // moving it up would leave row 7 free and the push is refused. Down mirrors this with rows 14
    // and 6.
    const PushCase cases[] = {
        {"up", true, "....1234567....", true, "...1234567....."},
        {"up, lower stack at the bottom row", true, "....12345671234", true, "...12345671234."},
        {"up refused: top cell holds a block", true, "123456712345...", false, ""},
        {"up refused: nothing below the Playline", true, "...12345.......", false, ""},
        {"down", false, "....1234567....", true, ".....1234567..."},
        {"down, upper stack at the top row", false, "1234567123.....", true, ".1234567123...."},
        {"down refused: bottom cell holds a block", false, ".....1234567123", false, ""},
        {"down refused: nothing above the Playline", false, ".......1234....", false, ""},
    };
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.name);
        Cells cells{};
        setColumn(cells, 2, "....7777777....");
        setColumn(cells, 3, c.before);
        // Built before the push and passed to it, so that comparing it later with a fresh viewsOf
        // shows whether pictures and cells moved alike.
        CellViews views = viewsOf(cells);
        const Cells unchanged = cells;
        const bool moved = c.up ? pushUp(cells, views, 3) : pushDown(cells, views, 3);
        EXPECT_EQ(moved, c.moves);
        EXPECT_EQ(columnOf(cells, 3), c.moves ? c.after : c.before);
        EXPECT_EQ(columnOf(cells, 2), "....7777777....") << "other columns stay";
        EXPECT_EQ(views, viewsOf(cells)) << "pictures move with their blocks";
        if (!c.moves) {
            // Compares the whole board, so a refused push may not leave a half-done move in any
            // column.
            EXPECT_EQ(cells, unchanged);
        }
    }
}

TEST(BlocksRotate, TurnsThePlaylineOneCellRightWithItsPictures)
{
    Cells cells{};
    setColumn(cells, 0, "......3.4......");
    setPlayline(cells, "12345671");
    CellViews views = viewsOf(cells);
    rotatePlayline(cells, views);
    // The row wraps round: the 1 of column 7 comes into column 0, and the other seven blocks move
    // one column right.
    EXPECT_EQ(playlineOf(cells), "11234567");
    EXPECT_EQ(columnOf(cells, 0), "......314......");
    EXPECT_EQ(views, viewsOf(cells));
}

TEST(BlocksLines, FindsEveryWindowOfThreeAndListsItsCellsOnce)
{
    struct Case {
        std::string playline;
        int windows;
        CellList List1;
    };
    // A run of n equal blocks gives n - 2 windows; free cells end a run and form none. In
    // "22225111" the windows 56-58 and 57-59 share cells 57 and 58, which are listed once, and 111
    // adds a third window. Cell numbers are row * 8 + column, so the Playline is 56 to 63.
    const Case cases[] = {
        {"33312456", 1, {56, 57, 58}},
        {"22225111", 3, {56, 57, 58, 59, 61, 62, 63}},
        {"44444444", 6, {56, 57, 58, 59, 60, 61, 62, 63}},
        {"12333334", 3, {58, 59, 60, 61, 62}},
        {"55.55...", 0, {}},
        {"........", 0, {}},
        {"1.111.11", 1, {58, 59, 60}},
        {"12121212", 0, {}},
        {"66677766", 2, {56, 57, 58, 59, 60, 61}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playline);
        Cells cells{};
        // Equal colours just above and below never count: only the Playline does.
        setColumn(cells, 0, "......2.2......");
        // With "22225111" column 0 now holds a 2 in rows 6, 7 and 8, an upright three that must
        // not raise the count.
        setPlayline(cells, c.playline);
        CellList List1;
        EXPECT_EQ(findLines(cells, List1), c.windows);
        // The lists must match in order too: cells come in ascending order.
        EXPECT_EQ(List1, c.List1);
    }
}

TEST(BlocksScore, FifteenPointsAWindowStoppingAt32760)
{
    struct Case {
        std::int16_t before;
        int windows;
        std::int16_t after;
    };
    // A window that would take the score past 32767, the top of int16_t, adds nothing, but earlier
    // windows count. From 32745 three windows reach 32760 and stop there, as 32775 does not fit.
    // 32752 just reaches 32767, while 32753 stays. Scores built from 0 in steps of 15 therefore
    // end at 32760.
    const Case cases[] = {
        {0, 1, 15}, {0, 6, 90}, {495, 1, 510}, {32745, 1, 32760}, {32760, 1, 32760},
        {32745, 3, 32760}, {32752, 1, 32767}, {32753, 1, 32753}, {32700, 0, 32700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.before << " + " << c.windows);
        EXPECT_EQ(addLinePoints(c.before, c.windows), c.after);
    }
}

TEST(BlocksSpeed, TheLastRowWhoseThresholdTheScoreExceedsWins)
{
    // The comparison is strict: 500 keeps 350 and 501 gives 300. A score of 1515 is past the first
    // three steps, and the third decides: 200.
    const std::pair<std::int16_t, int> cases[] = {
        {0, 350},    {500, 350},  {501, 300},  {510, 300},  {1000, 300}, {1005, 250},
        {1500, 250}, {1515, 200}, {2000, 200}, {2010, 150}, {2500, 150}, {2505, 100},
        {3000, 100}, {3015, 90},  {3500, 90},  {3510, 70},  {4000, 70},  {4005, 50},
        {32760, 50},
    };
    for (const auto& [score, interval] : cases) {
        SCOPED_TRACE(score);
        EXPECT_EQ(growthInterval(score, 350), interval);
    }
    EXPECT_EQ(growthInterval(500, 123), 123) << "at 500 or less the interval is not touched";
}

TEST(BlocksDrop, EachRemovedBlockLetsItsColumnAboveFallOneRow)
{
    Cells cells{};
    setColumn(cells, 0, "....1234567....");
    setColumn(cells, 1, ".......5123....");
    setColumn(cells, 2, "12345671234567.");
    // Must follow the setColumn calls, because it overwrites their row 7: column 0 now has a 5
    // there instead of its 4.
    setPlayline(cells, "55533333");
    CellViews views = viewsOf(cells);
    // Takes out the listed cells and no others: 59 to 63 hold five equal blocks too, but stay
    // because the list does not name them.
    dropColumns(cells, views, {56, 57, 58});
    // Rows 4 to 6 moved to rows 5 to 7, so the 3 lands on the Playline; 567 below it did not move.
    EXPECT_EQ(columnOf(cells, 0), ".....123567....");
    EXPECT_EQ(columnOf(cells, 1), "........123....") << "nothing above: the Playline cell is left free";
    EXPECT_EQ(columnOf(cells, 2), ".1234567234567.");
    EXPECT_EQ(playlineOf(cells), "3.733333");
    EXPECT_EQ(views, viewsOf(cells));
}

// Columns 0, 2, 4 and 6 are full up to the top row: their top cells fall too.
TEST(BlocksDrop, AFullPlaylineDropsEveryColumn)
{
    Cells cells{};
    for (int c = 0; c < BoardColumns; ++c)
        setColumn(cells, c, c % 2 == 0 ? "123456712345671" : "....1234444....");
    CellViews views = viewsOf(cells);
    dropColumns(cells, views, {56, 57, 58, 59, 60, 61, 62, 63});
    // The block of row 6 lands in row 7: a 7 in the even columns, a 3 in the odd ones.
    EXPECT_EQ(playlineOf(cells), "73737373");
    for (int c = 0; c < BoardColumns; ++c)
        EXPECT_EQ(columnOf(cells, c), c % 2 == 0 ? ".12345672345671" : ".....123444....") << "column " << c;
    EXPECT_EQ(views, viewsOf(cells));
}

TEST(BlocksFreeCells, AreListedInAscendingOrder)
{
    Cells cells{};
    cells.fill(1);
    cells[119] = cells[3] = cells[64] = 0;
    // Old entries that must be gone afterwards: the list is replaced, not added to.
    CellList List2 = {7, 7, 7};
    freeCells(cells, List2);
    EXPECT_EQ(List2, (CellList{3, 64, 119}));
}

TEST(BlocksGrowth, OnlyTheOuterEndOfEachStackCanGrow)
{
    Cells cells{};
    setColumn(cells, 0, "....1234567....");
    setColumn(cells, 1, ".234567123456..");
    setColumn(cells, 2, "123456712345671");
    for (int r = 0; r < BoardRows; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(canGrow(cells, r * BoardColumns + 0), r == 3 || r == 11);
        // The stack fills rows 1 to 12. Row 0 touches it and may grow although it is the board's
        // edge; row 14 is free but touches no block.
        EXPECT_EQ(canGrow(cells, r * BoardColumns + 1), r == 0 || r == 13);
        EXPECT_FALSE(canGrow(cells, r * BoardColumns + 2)) << "a full column has nowhere to grow";
    }
}

// A turn of the Playline can bring a free cell between two stacks, at either end of the Playline
// too: that cell never grows, nor does any cell of an empty column.
TEST(BlocksGrowth, AFreePlaylineCellNeverGrows)
{
    Cells cells{};
    setColumn(cells, 0, "....123.456....");
    setColumn(cells, 7, "....123.456....");
    for (int r = 0; r < BoardRows; ++r) {
        SCOPED_TRACE(r);
        // Row 7 lies between the blocks of rows 6 and 8 and is still refused; only rows 3 and 11,
        // the outer ends, may grow.
        EXPECT_EQ(canGrow(cells, r * BoardColumns + 0), r == 3 || r == 11);
        EXPECT_EQ(canGrow(cells, r * BoardColumns + 7), r == 3 || r == 11);
        EXPECT_FALSE(canGrow(cells, r * BoardColumns + 3)) << "an empty column has no stack to grow on";
    }
}

}  // namespace
}  // namespace prismvale::blocks
