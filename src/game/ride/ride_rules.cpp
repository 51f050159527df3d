// Vuz Ezer: the board algorithms of a move (group search, collapse, end check) over plain values.
#include "game/ride/ride_rules.h"

namespace prismvale::ride {

namespace {

/* One block moves from cell `from` to the empty cell `to`, taking its code and its picture along. */
inline void moveBlock(Board& board, CellViews& views, int from, int to)
{
    views[to].picture = views[from].picture;
    board.present[from] = false;
    views[from].visible = false;
    board.Ridecells[to] = board.Ridecells[from];
    board.Ridecells[from] = 0;
    board.present[to] = true;
    views[to].visible = true;
}

}  // namespace

Group removeGroup(Board& board, int k)
{
    Group group;
    const std::int16_t colour = board.Ridecells[k];
    // Every cell found is emptied at once, so each cell is examined once and found once; the
    // examined cell itself is emptied only by its first match, which matters only for k.
    auto examine = [&](int c) {
        auto match = [&](int n) {
            if (!board.present[n] || board.Ridecells[n] != colour)
                return;
            if (board.present[c]) {
                board.present[c] = false;
                group.cells[group.count++] = static_cast<std::int16_t>(c);
            }
            board.present[n] = false;
            group.cells[group.count++] = static_cast<std::int16_t>(n);
            ++group.scored;
        };
        const int column = c % BoardColumns;
        if (column < BoardColumns - 1)
            match(c + 1);
        if (column > 0)
            match(c - 1);
        if (c < CellCount - BoardColumns)
            match(c + BoardColumns);
        if (c >= BoardColumns)
            match(c - BoardColumns);
    };
    examine(k);
    for (int next = group.count > 0 && group.cells[0] == k ? 1 : 0; next < group.count; ++next)
        examine(group.cells[next]);
    return group;
}

void collapse(Board& board, std::int16_t& columnLimit, CellViews& views)
{
    // The fall: each column is packed from the bottom row up, keeping the order of its blocks. A
    // block that falls passes through every row between its old and new place, so all the empty
    // cells from the new top of the column up to the old top block end with code 0.
    for (int column = 0; column < BoardColumns; ++column) {
        int filled = 0;
        int top = -1;
        for (int row = 0; row < BoardRows; ++row) {
            const int i = row * BoardColumns + column;
            if (!board.present[i])
                continue;
            top = row;
            if (row != filled)
                moveBlock(board, views, i, filled * BoardColumns + column);
            ++filled;
        }
        for (int row = filled; row <= top; ++row)
            board.Ridecells[row * BoardColumns + column] = 0;
    }

    // The close-up: after the fall an empty bottom cell means an empty column. The rightmost empty
    // column within reach closes first; a pass that finds none leaves the board as it is, and so
    // would every pass after it.
    for (;;) {
        int empty = -1;
        for (int column = columnLimit; column >= 0; --column) {
            if (!board.present[column]) {
                empty = column;
                break;
            }
        }
        if (empty < 0)
            return;
        --columnLimit;
        for (int row = 0; row < BoardRows; ++row) {
            const int first = row * BoardColumns;
            for (int s = first + empty; s < first + BoardColumns - 1; ++s) {
                if (board.present[s + 1] && !board.present[s])
                    moveBlock(board, views, s + 1, s);
            }
        }
    }
}

EndCheck endCheck(const Board& board)
{
    bool cleared = true;
    for (int i = 0; i < CellCount - 1 && cleared; ++i)
        cleared = !board.present[i];
    if (cleared)
        return EndCheck::Cleared;

    for (int p = 0; p < CellCount; ++p) {
        if (!board.present[p])
            continue;
        const std::int16_t colour = board.Ridecells[p];
        if (p % BoardColumns != BoardColumns - 1 && board.present[p + 1] && board.Ridecells[p + 1] == colour)
            return EndCheck::MoveExists;
        if (p < CellCount - BoardColumns && board.present[p + BoardColumns]
            && board.Ridecells[p + BoardColumns] == colour)
            return EndCheck::MoveExists;
    }
    return EndCheck::NoMove;
}

}  // namespace prismvale::ride
