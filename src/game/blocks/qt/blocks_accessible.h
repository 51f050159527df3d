// Blocks for assistive technology: the board read as 15 rows of 8 cells, the selected Playline cell
// focused, lines announced with their points, and the Playline, the selected column and the score
// said on request.
#pragma once

#include "game/blocks/blocks_game.h"
#include "game/common/qt/board_accessible.h"

#include <QCoreApplication>

namespace prismvale::blocks::qt {

/* A colour code in words with the mark of its picture ("orange square"), or "free" for 0. */
QString blockSpeech(int code);

/* The board widget `board` of a Blocks window for a screen reader. */
class BlocksAccess final : public common::qt::BoardAccess {
    Q_DECLARE_TR_FUNCTIONS(prismvale::blocks::qt::BlocksAccess)
public:
    /* Keys that ask for a reading: the column under the selector, the Playline, the score. */
    static constexpr int ColumnKey = Qt::Key_C;
    static constexpr int PlaylineKey = Qt::Key_L;
    static constexpr int ScoreKey = Qt::Key_S;

    BlocksAccess(const BlocksGame& game, QWidget* board);

    /* Brings a screen reader up to date with the window: the selector's cell focused, a new line
       announced with its points, a new game with its score. */
    void update();
    /* Key `qtKey` pressed on the board: the reading keys announce what they ask for. */
    void keyPressed(int qtKey);

    /* "Column 3, top to bottom: 3 free, pink dot, ..., Playline orange square, ..." */
    QString columnSpeech() const;
    /* "Playline, left to right: black cross, blue diamond, ..." */
    QString playlineSpeech() const;

    QString cellText(int row, int column) const override;
    QRect cellRect(int row, int column) const override;
    QString rowDescription(int row) const override;

private:
    const BlocksGame& game_;
    Cells shownCells_{};
    std::int16_t shownScore_ = 0;
};

}  // namespace prismvale::blocks::qt
