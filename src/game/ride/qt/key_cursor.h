// The keyboard cursor of the Vuz Ezer board: a two-tone frame that shows on every colour.
#pragma once

#include <QRect>

class QPainter;

namespace prismvale::ride::qt {

/* The board pixels the frame round the cell view `view` covers. */
QRect keyCursorArea(QRect view);

/* Paints the frame round the cell view `view`, in the gap between it and its neighbours: a black
   ring, a white one, and a black line next to the cell. Any tile, the board's colour or picture and
   the group's highlight stand far apart from black or from white, so the frame always shows. */
void paintKeyCursor(QPainter& painter, QRect view);

}  // namespace prismvale::ride::qt
