// The high-score list windows for assistive technology: the lines, drawn as a picture, read as a
// list of 15 rows.
#pragma once

#include <QString>

namespace prismvale::scores::qt {

/* Lets a screen reader read every list window made from now on as its caption, a list of its 15
   lines and its close button. */
void installScoreListAccess();

/* A drawn line as a screen reader says it: the dots that fill the name's ten places make a pause
   before the score (" 1. Alice.....540" gives " 1. Alice, 540"). */
QString spokenLine(const QString& line);

}  // namespace prismvale::scores::qt
