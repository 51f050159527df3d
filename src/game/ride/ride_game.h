// Vuz Ezer: the rules of the Form1 window, its board, score and controls, as plain data and handlers.
#pragma once

#include "game/ride/ride_rules.h"
#include "scores/score_entry.h"
#include "platform/game_settings.h"
#include "platform/services.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace prismvale::ride {

/* Picture of the board area, read from the program folder. */
inline constexpr std::string_view BackgroundFile = "Backgr.gif";
/* Icons of the board's mouse cursors. */
inline constexpr std::string_view HandIcon = "Hand.ico";
inline constexpr std::string_view BlockIcon = "Block.ico";

/* Picture file of colour code 1..9 ("White.bmp" ... "Blugreen.bmp"). */
std::string_view pictureFile(int code);

/* The rules of one Vuz Ezer window. The window owns it, forwards its events to the handlers and
   paints what the view fields below say. */
class RideGame {
public:
    /* `lists` shows the high-score list at the end of a game; without a window to show it on, the
       list closes as soon as it opens. */
    RideGame(GameSettings& settings, const Services& services, scores::ScoreLists& lists = unshownScoreLists());

    /* High-score lists that close as soon as they open, running their closing step. */
    static scores::ScoreLists& unshownScoreLists();

    // Events of the window.
    void Form_Load();
    void Form_Unload();
    void Command1_Click();
    /* A click on the view of present cell k: the whole move. A step that fails with an exception
       is abandoned without a word and the move goes on with the next step. */
    void Image1_Click(int k);
    /* The undo button. */
    void Command2_Click();
    void Timer2_Timer();
    /* The player found that the tune it accepted cannot start after all: as a failed start,
       music goes off and the player is closed. */
    void MMControl1_StartFailed();

    // Procedures.
    void init();
    void Playmusic();
    /* Stops the music: "Close" to the window's MIDI player. */
    void Stopmusic();
    /* Loads "Backgr.gif" into the board area; when it cannot be read, the board's plain colour shows. */
    void Loadbackground();
    /* Removes the board's picture, so its plain colour shows. */
    void Removebackground();
    /* Mouse cursor of the board: the default one for "", else the cursor made from the icon file;
       an icon that cannot be read leaves the default cursor. */
    void Setcursor(std::string_view iconFile);
    /* Records the board, and the column limit with it, for the undo; shows the undo button. */
    void Takesnapshot();
    /* The group search from Searchcell for Searchcolor: removes the group, scores it and notes
       Groupfound. */
    void Checkneighbors();
    /* The collapse: blocks fall, empty columns close up, the score is shown. */
    void Movecolor();
    /* The group sound, once per move, when sound effects are on and a group was removed since the
       last one played. */
    void Groupsound();
    /* The end-of-move check: a cleared board earns the bonus; a board without a pair ends the game. */
    void Controle();
    /* Puts back the board and the column limit of the snapshot and hides the undo button. A picture
       that cannot be loaded ends the program. */
    void Undomove();

    // Game values.
    Board board;
    std::int32_t Ridescore = 0;
    std::int16_t Columnlimit = 24;
    std::vector<int> List3; /* undo snapshot: cells present before the move */
    std::vector<int> List4; /* undo snapshot: their colour codes */
    std::int16_t snapshotColumnlimit = 24; /* undo snapshot: Columnlimit before the move */

    // State of the group search.
    std::int16_t Searchcolor = 0;
    std::int16_t Searchcell = 0;
    bool Searchdone = false;
    /* Set when a group is removed, cleared only when the group sound plays: groups removed with
       sound effects off make the next move with them on play the sound. */
    bool Groupfound = false;

    // What the window shows.
    CellViews Image1{};
    std::string Label1;
    bool Label3Visible = false; /* "Winner" */
    bool Command2Visible = false; /* the undo button */
    Rgb BackColor{255, 128, 0};
    PictureId Picture1Picture = NoPicture;
    Rgb Picture1BackColor{0, 0, 64};
    Cursor Picture1Cursor;
    TimerState Timer2{2500, true};

private:
    /* Picture of colour `code`, read once per new game; a picture that cannot be read ends the
       program. */
    PictureId cellPicture(int code);
    /* Reads the picture of colour `code`; a picture that cannot be read ends the program. */
    PictureId loadCellPicture(int code);
    /* The game is over: the high-score entry, then the play-again question. */
    void gameOver();

    GameSettings& settings_;
    Services services_;
    scores::ScoreLists& lists_;
    std::unique_ptr<MidiPlayer> MMControl1;
    std::array<PictureId, ColourCount + 1> dealtPictures_{};
};

}  // namespace prismvale::ride
