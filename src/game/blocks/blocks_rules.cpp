// Blocks: the board algorithms (column pushes, Playline turn, line search, drop, growth) over plain values.
#include "game/blocks/blocks_rules.h"

#include <algorithm>
#include <limits>

namespace prismvale::blocks {

namespace {

/* Colour code of cell i. */
std::int16_t at(const Cells& cells, int i)
{
    return cells[static_cast<std::size_t>(i)];
}

/* Cell `to` takes the colour code and the picture of cell `from`. */
void moveCell(Cells& cells, CellViews& views, int to, int from)
{
    cells[static_cast<std::size_t>(to)] = cells[static_cast<std::size_t>(from)];
    views[static_cast<std::size_t>(to)] = views[static_cast<std::size_t>(from)];
}

void freeCell(Cells& cells, CellViews& views, int i)
{
    cells[static_cast<std::size_t>(i)] = 0;
    views[static_cast<std::size_t>(i)] = NoPicture;
}

struct SpeedStep {
    int threshold; /* the score must exceed it */
    int interval;  /* ms */
};

constexpr std::array<SpeedStep, 8> SpeedTable = {{
    {500, 300}, {1000, 250}, {1500, 200}, {2000, 150}, {2500, 100}, {3000, 90}, {3500, 70}, {4000, 50},
}};

}  // namespace

bool pushUp(Cells& cells, CellViews& views, int column)
{
    const int bottom = (BoardRows - 1) * BoardColumns + column;
    // The top cell must be free so that no block is pushed off the board, and the cell just below
    // the Playline must hold the block that will enter it.
    if (at(cells, column) != 0 || at(cells, PlaylineFirst + BoardColumns + column) == 0)
        return false;
    // Top to bottom, so each cell is read before it is overwritten; the other way round, the
    // bottom block would fill the whole column.
    for (int i = column; i < bottom; i += BoardColumns)
        moveCell(cells, views, i, i + BoardColumns);
    freeCell(cells, views, bottom);
    return true;
}

bool pushDown(Cells& cells, CellViews& views, int column)
{
    const int bottom = (BoardRows - 1) * BoardColumns + column;
    if (at(cells, bottom) != 0 || at(cells, PlaylineFirst - BoardColumns + column) == 0)
        return false;
    // Bottom to top, for the same reason as in pushUp with the direction reversed.
    for (int i = bottom; i > column; i -= BoardColumns)
        moveCell(cells, views, i, i - BoardColumns);
    freeCell(cells, views, column);
    return true;
}

void rotatePlayline(Cells& cells, CellViews& views)
{
    // The first copy overwrites the last cell, so its code and picture are held and put in front
    // at the end: a row a b c would become c a b.
    const std::int16_t heldCode = cells[PlaylineLast];
    const PictureId heldPicture = views[PlaylineLast];
    for (int i = PlaylineLast; i > PlaylineFirst; --i)
        moveCell(cells, views, i, i - 1);
    cells[PlaylineFirst] = heldCode;
    views[PlaylineFirst] = heldPicture;
}

int findLines(const Cells& cells, CellList& List1)
{
    int windows = 0;
    // Windows overlap, so four equal cells in a row count as two lines and five as three.
    for (int i = PlaylineFirst; i <= PlaylineLast - 2; ++i) {
        const std::int16_t code = at(cells, i);
        if (code == 0 || at(cells, i + 1) != code || at(cells, i + 2) != code)
            continue;
        ++windows;
        // Cells shared with an earlier window are taken out before being added again, so each is
        // listed once. Four equal cells from p leave p, p+1, p+2, p+3; a repeated cell would make
        // dropColumns lower its column twice.
        std::erase_if(List1, [i](int k) { return k >= i && k <= i + 2; });
        List1.push_back(i);
        List1.push_back(i + 1);
        List1.push_back(i + 2);
    }
    return windows;
}

std::int16_t addLinePoints(std::int16_t Blockscore, int windows)
{
    int score = Blockscore;
    for (int w = 0; w < windows; ++w) {
        // A line that would carry the score past the 16-bit maximum adds nothing, so the score
        // never wraps to a negative value.
        if (score + PointsPerLine <= std::numeric_limits<std::int16_t>::max())
            score += PointsPerLine;
    }
    return static_cast<std::int16_t>(score);
}

int growthInterval(std::int16_t Blockscore, int current)
{
    int interval = current;
    // The last threshold passed wins, so the table must stay in ascending order: 1200 passes 500
    // and 1000 and gives 250 ms. A score of 500 or less keeps the current interval.
    for (const SpeedStep& step : SpeedTable) {
        if (Blockscore > step.threshold)
            interval = step.interval;
    }
    return interval;
}

void dropColumns(Cells& cells, CellViews& views, const CellList& List1)
{
    for (const int k : List1) {
        if (k < 0 || k >= CellCount)
            continue;
        // Works upward from the removed cell, each cell taking the one above it; a cell in the top
        // row skips the loop and is only freed.
        for (int m = k; m >= BoardColumns; m -= BoardColumns)
            moveCell(cells, views, m, m - BoardColumns);
        freeCell(cells, views, k % BoardColumns);
    }
}

void freeCells(const Cells& cells, CellList& List2)
{
    List2.clear();
    for (int i = 0; i < CellCount; ++i) {
        if (cells[static_cast<std::size_t>(i)] == 0)
            List2.push_back(i);
    }
}

bool canGrow(const Cells& cells, int k)
{
    if (k < 0 || k >= CellCount || cells[static_cast<std::size_t>(k)] != 0)
        return false;
    // Above the Playline a block grows only on top of another, below it only underneath one, so
    // both stacks extend outward.
    if (k < PlaylineFirst)
        return cells[static_cast<std::size_t>(k + BoardColumns)] != 0;
    if (k > PlaylineLast)
        return cells[static_cast<std::size_t>(k - BoardColumns)] != 0;
    // Free Playline cells are refused here; Movecolor refills them.
    return false;
}

}  // namespace prismvale::blocks
