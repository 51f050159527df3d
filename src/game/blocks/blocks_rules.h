// Blocks: the board algorithms (column pushes, Playline turn, line search, drop, growth) over plain values.
#pragma once

#include "platform/services.h"

#include <array>
#include <cstdint>
#include <vector>

namespace prismvale::blocks {

inline constexpr int BoardColumns = 8;
inline constexpr int BoardRows = 15;
inline constexpr int CellCount = BoardColumns * BoardRows;
inline constexpr int PlaylineRow = 7;
inline constexpr int PlaylineFirst = PlaylineRow * BoardColumns;    /* 56 */
inline constexpr int PlaylineLast = PlaylineFirst + BoardColumns - 1; /* 63 */
inline constexpr int ColourCount = 7;        /* colour codes 1..7; 0 is a free cell */
inline constexpr int RefillColourCount = 6;  /* the Playline refill never brings red */
inline constexpr int PointsPerLine = 15;
inline constexpr int FirstGrowthInterval = 350; /* ms, set by every new game */

/* Cell i sits in column i % 8 and row i / 8; row 0 is the top row and row 7 the Playline. */
using Cells = std::array<std::int16_t, CellCount>;
/* The picture each cell view shows; NoPicture for a free cell or a picture that could not be read. */
using CellViews = std::array<PictureId, CellCount>;
/* A work list of cell indices, in order. */
using CellList = std::vector<int>;

/* Pushes column `column` (0..7) up one row through the Playline: refused, changing nothing, when
   its top cell holds a block or the cell just below the Playline is free. The bottom cell becomes
   free. Returns whether the column moved. */
bool pushUp(Cells& cells, CellViews& views, int column);

/* The mirror image of pushUp: refused when the bottom cell holds a block or the cell just above
   the Playline is free; the top cell becomes free. */
bool pushDown(Cells& cells, CellViews& views, int column);

/* Turns the Playline one cell to the right; its rightmost cell moves to the left end. */
void rotatePlayline(Cells& cells, CellViews& views);

/* The line search of the Playline. Every window of three neighbouring Playline cells (starting at
   56..61) holding one colour adds its cells to `List1`: entries equal to them are taken out and
   the three are added at the end in ascending order. Returns the number of matching windows. */
int findLines(const Cells& cells, CellList& List1);

/* 15 points for each of `windows` matching windows; an addition that would carry the score past
   32767 is not made, so the score stops at 32760. */
std::int16_t addLinePoints(std::int16_t Blockscore, int windows);

/* The growth interval for a score: the interval of the last row of the speed table whose
   threshold the score exceeds, or `current` when it exceeds none (500 or less). */
int growthInterval(std::int16_t Blockscore, int current);

/* Removes the block of every Playline cell k in `List1`, in list order: every cell of its column
   above it moves down one row and the column's top cell becomes free. */
void dropColumns(Cells& cells, CellViews& views, const CellList& List1);

/* Rebuilds the free-cell list: every free cell in ascending order. */
void freeCells(const Cells& cells, CellList& List2);

/* True when free cell k touches a block on its Playline side: above the Playline the cell below
   it holds a block, below the Playline the cell above it does. Playline cells never grow. */
bool canGrow(const Cells& cells, int k);

}  // namespace prismvale::blocks
