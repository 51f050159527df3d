// Vuz Ezer for assistive technology: the board read as 20 rows of 26 cells, each telling its colour,
// its mark and its group; a move, an undo and a new game announce the score.
#include "game/ride/qt/ride_accessible.h"

#include "game/ride/qt/ride_window.h"
#include "game/ride/ride_preview.h"

#include <algorithm>

namespace prismvale::ride::qt {

namespace {

/* Colour code 1..9 in words, with the mark its picture carries. */
constexpr const char* TileWords[ColourCount] = {
    QT_TRANSLATE_NOOP("prismvale::ride::qt::RideAccess", "white dot"),
    QT_TRANSLATE_NOOP("prismvale::ride::qt::RideAccess", "black cross"),
    QT_TRANSLATE_NOOP("prismvale::ride::qt::RideAccess", "brown square"),
    QT_TRANSLATE_NOOP("prismvale::ride::qt::RideAccess", "blue diamond"),
    QT_TRANSLATE_NOOP("prismvale::ride::qt::RideAccess", "red triangle"),
    QT_TRANSLATE_NOOP("prismvale::ride::qt::RideAccess", "yellow star"),
    QT_TRANSLATE_NOOP("prismvale::ride::qt::RideAccess", "green plus"),
    QT_TRANSLATE_NOOP("prismvale::ride::qt::RideAccess", "purple ring"),
    QT_TRANSLATE_NOOP("prismvale::ride::qt::RideAccess", "blue-green bars"),
};

bool fullBoard(const Board& board)
{
    return std::all_of(board.present.begin(), board.present.end(), [](bool p) { return p; });
}

}  // namespace

QString cellSpeech(const Board& board, int cell, int colorCount)
{
    const int row = BoardRows - cell / BoardColumns; /* 1 at the top */
    const int column = cell % BoardColumns + 1;
    const auto i = static_cast<std::size_t>(cell);
    if (!board.present[i])
        return RideAccess::tr("empty, row %1, column %2").arg(row).arg(column);
    const int code = board.Ridecells[i];
    const QString tile = code >= 1 && code <= ColourCount ? RideAccess::tr(TileWords[code - 1]) : RideAccess::tr("unknown colour");
    const MovePreview preview = previewMove(board, cell, colorCount);
    QString group;
    if (preview.group.count == 0)
        group = RideAccess::tr("alone");
    else if (preview.clearsBoard)
        group = RideAccess::tr("group of %1, +%2, clears the board +5000").arg(preview.group.count).arg(preview.points);
    else
        group = RideAccess::tr("group of %1, +%2").arg(preview.group.count).arg(preview.points);
    return RideAccess::tr("%1, row %2, column %3, %4").arg(tile).arg(row).arg(column).arg(group);
}

RideAccess::RideAccess(const RideGame& game, const GameSettings& settings, QWidget* board)
    : BoardAccess(board, BoardRows, BoardColumns, tr("Vuz Ezer board")), game_(game), settings_(settings)
{
}

QString RideAccess::cellText(int row, int column) const
{
    return cellSpeech(game_.board, (BoardRows - 1 - row) * BoardColumns + column, settings_.colorCount);
}

QRect RideAccess::cellRect(int row, int column) const
{
    return BoardView::viewRect((BoardRows - 1 - row) * BoardColumns + column);
}

void RideAccess::update(int keyCursor)
{
    const int focus = keyCursor < 0 ? -1 : tableIndex(keyCursor);
    const bool sameFocus = focus == focusCell();
    setFocusCell(focus);
    const bool changed = first_ || game_.board != shownBoard_ || game_.Ridescore != shownScore_
                         || game_.Label3Visible != shownWinner_;
    if (!changed)
        return;
    // What changed it: a cleared board, a new deal, a move (it always scores) or else the undo,
    // which takes back the board but not the points.
    QString line;
    if (game_.Label3Visible && !shownWinner_)
        line = tr("Winner, score: %1");
    else if (game_.Ridescore == 0 && fullBoard(game_.board))
        line = tr("New game, score: %1");
    else if (game_.Ridescore > shownScore_)
        line = tr("Score: %1");
    else
        line = tr("Move taken back, score: %1");
    first_ = false;
    shownBoard_ = game_.board;
    shownScore_ = game_.Ridescore;
    shownWinner_ = game_.Label3Visible;
    if (sameFocus)
        cellChanged(focus);
    announce(line.arg(game_.Ridescore));
}

}  // namespace prismvale::ride::qt
