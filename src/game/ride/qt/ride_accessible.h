// Vuz Ezer for assistive technology: the board read as 20 rows of 26 cells, each telling its colour,
// its mark and its group; a move, an undo and a new game announce the score.
#pragma once

#include "game/common/qt/board_accessible.h"
#include "game/ride/ride_game.h"

#include <QCoreApplication>

namespace prismvale::ride::qt {

/* What a cell says: "red triangle, row 20, column 1, group of 7, +54", "... alone", or
   "empty, row 3, column 5". Rows are counted from the top, as the table shows them. */
QString cellSpeech(const Board& board, int cell, int colorCount);

/* Table index (row 0 at the top) of cell i (row 0 at the bottom), and back. */
constexpr int tableIndex(int cell)
{
    return (BoardRows - 1 - cell / BoardColumns) * BoardColumns + cell % BoardColumns;
}

/* The board widget `board` of a Vuz Ezer window for a screen reader. */
class RideAccess final : public common::qt::BoardAccess {
    Q_DECLARE_TR_FUNCTIONS(prismvale::ride::qt::RideAccess)
public:
    RideAccess(const RideGame& game, const GameSettings& settings, QWidget* board);

    /* Brings a screen reader up to date with the window: the keyboard cursor on cell `keyCursor`
       (-1: hidden), and the new score when a move, an undo or a new game changed the board. */
    void update(int keyCursor);

    QString cellText(int row, int column) const override;
    QRect cellRect(int row, int column) const override;

private:
    const RideGame& game_;
    const GameSettings& settings_;
    Board shownBoard_;         /* the board at the last update */
    std::int32_t shownScore_ = 0;
    bool shownWinner_ = false;
    bool first_ = true;
};

}  // namespace prismvale::ride::qt
