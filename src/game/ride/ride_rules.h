// Vuz Ezer: the board algorithms of a move (group search, collapse, end check) over plain values.
#pragma once

#include "platform/services.h"

#include <array>
#include <cstdint>

namespace prismvale::ride {

inline constexpr int BoardColumns = 26;
inline constexpr int BoardRows = 20;
inline constexpr int CellCount = BoardColumns * BoardRows;
inline constexpr int ColourCount = 9; /* colour codes 1..9 */

/* Cell i sits in column i % 26 and row i / 26; row 0 is the bottom row. */
struct Board {
    std::array<bool, CellCount> present{};
    /* Colour code 1..9 of a present cell. An emptied cell keeps its colour code; every rule checks
       presence first. */
    std::array<std::int16_t, CellCount> Ridecells{};
    friend bool operator==(const Board&, const Board&) = default;
};

/* What a cell's view shows, one per cell; the collapse moves pictures along with the blocks. */
using CellViews = std::array<View, CellCount>;

/* The cells a group search emptied. */
struct Group {
    /* Cells removed as the neighbour of an examined cell: the whole group but the clicked cell.
       The move scores colorCount points for each. */
    int scored = 0;
    /* Cells made empty, in the order they were removed: cells[0 .. count). */
    int count = 0;
    std::array<std::int16_t, CellCount> cells;
};

/* Removes the group of cell k (0 <= k < 520): when k has a present four-way neighbour of its
   colour, every present cell of that colour connected to k, k included, becomes empty; otherwise
   nothing changes. Colour codes of the removed cells stay as they were. */
Group removeGroup(Board& board, int k);

/* Lets every block fall onto the one below it, then closes empty columns by moving the columns to
   their right one column left, the rightmost empty column first. Only columns 0..columnLimit are
   looked at, and every column closed lowers columnLimit by one. A block that moves leaves colour
   code 0 behind, and its view's picture moves with it; views[i].visible follows the presence of
   cell i for every cell that changes. */
void collapse(Board& board, std::int16_t& columnLimit, CellViews& views);

enum class EndCheck {
    Cleared,     /* cells 0..518 are empty */
    NoMove,      /* no two neighbouring present cells share a colour */
    MoveExists,
};

/* Judges a settled board: examines every pair of neighbouring cells, the top row included. */
EndCheck endCheck(const Board& board);

}  // namespace prismvale::ride
