// The end of a game on the high-score tables: entering a result, the list windows, the play-again question.
#pragma once

#include "scores/score_table.h"
#include "platform/services.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace prismvale::scores {

/* One line of text of a list window, drawn with its top-left corner at (x, y) pixels of the client
   area. */
struct ListLine {
    std::string text; /* UTF-8 */
    int x = 0;
    int y = 0;
    Rgb colour;
    friend bool operator==(const ListLine&, const ListLine&) = default;
};
using ListLines = std::array<ListLine, TableSize>;

/* The 15 lines that show `table`, row `highlightRow` in pure blue and the others in black. */
ListLines listLines(const ScoreTable& table, int highlightRow);

/* The two list windows. Each call shows its window modally, placed over its game window, and
   returns when the window has closed and is gone. */
class ScoreLists {
public:
    virtual ~ScoreLists() = default;
    /* Scoreform, "Highscore Vuz Ezer". `closing` runs while the window closes, by its button or by
       its frame, before it disappears. */
    virtual void showScoreform(const ListLines& lines, const std::function<void()>& closing) = 0;
    /* ScFrmb, "Highscore Blocks". `closedByButton` runs after the window is gone, and only when its
       "CLOSE" button closed it; closing by the frame runs nothing. */
    virtual void showScFrmb(const ListLines& lines, const std::function<void()>& closedByButton) = 0;
};

/* True while Scoreform is open because of the menu item: closing it then asks nothing. */
inline bool scoreListFromMenu = false;

/* Vuz Ezer's play-again question. Yes runs `pressStart` (the Start command `Command1`); No ends
   the program at once. */
void Playagain(const Services& services, const std::function<void()>& pressStart);

/* Blocks' play-again question. Yes runs `init`; No runs `closeWindow` (the Blocks window closes and
   is released), then ends the program. */
void Again(const Services& services, const std::function<void()>& init, const std::function<void()>& closeWindow);

/* Vuz Ezer's game end, run once with the final score: the name box and the list when the score
   ranks, then the play-again question. The file is opened for reading and writing first: when
   it cannot be (a read-only file, a folder that takes no new file, a FIFO), a message naming the
   file and the reason comes at once, then the question, and no name is asked. A failed write is
   told in the same way and the file keeps what it held. An unexpected error (out of memory) is
   told too; the question always follows. */
void AddToScoreFile(std::int32_t Ridescore, const Services& services, ScoreLists& lists,
                    const std::function<void()>& pressStart);

/* Blocks' game end, in the same way with its own file and texts; the list's "CLOSE" leads to
   `Again`, its frame to nothing. */
void AddToScoreFileB(std::int16_t Blockscore, const Services& services, ScoreLists& lists,
                     const std::function<void()>& init, const std::function<void()>& closeWindow);

/* Vuz Ezer's list with row `highlightRow` in blue; closing it asks `Playagain` unless
   `scoreListFromMenu` is set. Returns false, after a message, when the file cannot be read. */
bool ShowScoreFile(int highlightRow, const Services& services, ScoreLists& lists,
                   const std::function<void()>& pressStart);

/* Blocks' list with row `highlightRow` in blue; its "CLOSE" asks `Again`. Returns false, after a
   message, when the file cannot be read. */
bool ShowScoreFileB(int highlightRow, const Services& services, ScoreLists& lists,
                    const std::function<void()>& init, const std::function<void()>& closeWindow);

/* Vuz Ezer's menu item `mnuhighscore`: the list with rank 1 in blue, and closing it asks nothing. */
void showScoreListFromMenu(const Services& services, ScoreLists& lists);

}  // namespace prismvale::scores
