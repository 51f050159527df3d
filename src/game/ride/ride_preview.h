// Vuz Ezer: what a click on a cell would do, worked out on a copy of the board before the click.
#pragma once

#include "game/ride/ride_rules.h"

#include <string>

namespace prismvale::ride {

/* The outcome of a click on one cell, as the group search would find it. */
struct MovePreview {
    /* The cells the click would remove; count 0 when it would remove nothing. */
    Group group{};
    int points = 0;           /* colorCount for every removed cell but the clicked one */
    bool clearsBoard = false; /* the move would empty the board and earn the 5000-point bonus */
};

/* What a click on cell k would remove and score with `colorCount` colours in play. An empty cell,
   a lone cell and an index off the board preview nothing. `board` is only read. */
MovePreview previewMove(const Board& board, int k, int colorCount);

/* The line shown beside the score: "+P", with " · clears the board +5000" for a clearing move;
   "" when the click would remove nothing. */
std::string previewText(const MovePreview& preview);

}  // namespace prismvale::ride
