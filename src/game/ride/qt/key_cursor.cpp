// The keyboard cursor of the Vuz Ezer board: a two-tone frame that shows on every colour.
#include "game/ride/qt/key_cursor.h"

#include <QPainter>
#include <QRegion>

namespace prismvale::ride::qt {

namespace {

/* The ring of pixels from `inner` to `outer` pixels outside the view. */
QRegion ring(QRect view, int inner, int outer)
{
    return QRegion(view.adjusted(-outer, -outer, outer, outer)).subtracted(view.adjusted(-inner, -inner, inner, inner));
}

constexpr int Reach = 5; /* of the 7-pixel gap between two views */

}  // namespace

QRect keyCursorArea(QRect view)
{
    return view.adjusted(-Reach, -Reach, Reach, Reach);
}

void paintKeyCursor(QPainter& painter, QRect view)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRegion(ring(view, 0, Reach));
    painter.fillRect(keyCursorArea(view), Qt::black);
    painter.setClipRegion(ring(view, 1, 3));
    painter.fillRect(keyCursorArea(view), Qt::white);
    painter.restore();
}

}  // namespace prismvale::ride::qt
