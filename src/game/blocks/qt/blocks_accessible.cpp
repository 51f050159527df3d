// Blocks for assistive technology: the board read as 15 rows of 8 cells, the selected Playline cell
// focused, lines announced with their points, and the Playline, the selected column and the score
// said on request.
#include "game/blocks/qt/blocks_accessible.h"

#include "game/blocks/qt/blocks_window.h"

#include <QCoreApplication>
#include <QStringList>

namespace prismvale::blocks::qt {

namespace {

/* Colour code 1..7 in words, with the mark its picture carries. */
constexpr const char* BlockWords[ColourCount] = {
    QT_TRANSLATE_NOOP("prismvale::blocks::qt::BlocksAccess", "black cross"),
    QT_TRANSLATE_NOOP("prismvale::blocks::qt::BlocksAccess", "blue diamond"),
    QT_TRANSLATE_NOOP("prismvale::blocks::qt::BlocksAccess", "pink dot"),
    QT_TRANSLATE_NOOP("prismvale::blocks::qt::BlocksAccess", "yellow star"),
    QT_TRANSLATE_NOOP("prismvale::blocks::qt::BlocksAccess", "orange square"),
    QT_TRANSLATE_NOOP("prismvale::blocks::qt::BlocksAccess", "green plus"),
    QT_TRANSLATE_NOOP("prismvale::blocks::qt::BlocksAccess", "red triangle"),
};

/* What a paused board says in place of its blocks: it shows nothing else either, so a pause
   cannot be used to plan by ear. */
QString pausedSpeech()
{
    return QCoreApplication::translate("Frmblocks", "Paused — press P");
}

}  // namespace

QString blockSpeech(int code)
{
    if (code == 0)
        return BlocksAccess::tr("free");
    if (code < 1 || code > ColourCount)
        return BlocksAccess::tr("unknown colour");
    return BlocksAccess::tr(BlockWords[code - 1]);
}

BlocksAccess::BlocksAccess(const BlocksGame& game, QWidget* board)
    : BoardAccess(board, BoardRows, BoardColumns, tr("Blocks board")), game_(game)
{
}

QString BlocksAccess::cellText(int row, int column) const
{
    if (game_.Paused)
        return pausedSpeech();
    const QString block = blockSpeech(game_.cells[static_cast<std::size_t>(row * BoardColumns + column)]);
    if (row == PlaylineRow)
        return tr("%1, Playline, column %2").arg(block).arg(column + 1);
    return tr("%1, row %2, column %3").arg(block).arg(row + 1).arg(column + 1);
}

QRect BlocksAccess::cellRect(int row, int column) const
{
    return BoardView::viewRect(row * BoardColumns + column);
}

QString BlocksAccess::rowDescription(int row) const
{
    return row == PlaylineRow ? tr("Playline") : QString();
}

QString BlocksAccess::columnSpeech() const
{
    if (game_.Paused)
        return pausedSpeech();
    const int column = game_.Playcolumn;
    QStringList said;
    int free = 0;
    const auto sayFree = [&] {
        if (free == 1)
            said << tr("free");
        else if (free > 1)
            said << tr("%1 free").arg(free);
        free = 0;
    };
    for (int row = 0; row < BoardRows; ++row) {
        const int code = game_.cells[static_cast<std::size_t>(row * BoardColumns + column)];
        if (code == 0 && row != PlaylineRow) {
            ++free;
            continue;
        }
        sayFree();
        said << (row == PlaylineRow ? tr("Playline %1").arg(blockSpeech(code)) : blockSpeech(code));
    }
    sayFree();
    return tr("Column %1, top to bottom: %2").arg(column + 1).arg(said.join(QStringLiteral(", ")));
}

QString BlocksAccess::playlineSpeech() const
{
    if (game_.Paused)
        return pausedSpeech();
    QStringList said;
    for (int i = PlaylineFirst; i <= PlaylineLast; ++i)
        said << blockSpeech(game_.cells[static_cast<std::size_t>(i)]);
    return tr("Playline, left to right: %1").arg(said.join(QStringLiteral(", ")));
}

void BlocksAccess::update()
{
    const int focus = PlaylineFirst + game_.Playcolumn;
    const bool sameFocus = focus == focusCell();
    setFocusCell(focus);
    if (sameFocus && game_.cells[static_cast<std::size_t>(focus)] != shownCells_[static_cast<std::size_t>(focus)])
        cellChanged(focus);
    shownCells_ = game_.cells;
    if (game_.Blockscore == shownScore_)
        return;
    // The score rises when the match check finds lines, and falls back to 0 only with a new game.
    if (game_.Blockscore > shownScore_)
        announce(tr("Line: +%1, score: %2").arg(game_.Blockscore - shownScore_).arg(game_.Blockscore));
    else
        announce(tr("New game, score: %1").arg(game_.Blockscore));
    shownScore_ = game_.Blockscore;
}

void BlocksAccess::keyPressed(int qtKey)
{
    switch (qtKey) {
    case ColumnKey:
        announce(columnSpeech());
        break;
    case PlaylineKey:
        announce(playlineSpeech());
        break;
    case ScoreKey:
        announce(tr("Score: %1").arg(game_.Blockscore));
        break;
    default:
        break;
    }
}

}  // namespace prismvale::blocks::qt
