// Blocks: the rules of the Frmblocks window, its board, score, options panel and timers, as plain data and handlers.
#pragma once

#include "game/blocks/blocks_rules.h"
#include "scores/score_entry.h"
#include "platform/game_settings.h"
#include "platform/services.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace prismvale::blocks {

/* Key codes of the five keys of the game. */
inline constexpr int KeySpace = 32;
inline constexpr int KeyLeft = 37;
inline constexpr int KeyUp = 38;
inline constexpr int KeyRight = 39;
inline constexpr int KeyDown = 40;
/* The keys that pause the game and let it go on. */
inline constexpr int KeyPause = 19;
inline constexpr int KeyP = 'P';

/* The selector lies behind the cell views at this top, in twips of the board. */
inline constexpr int SelectorTop = 3140;
inline constexpr int MusicPeriod = 85; /* ticks of Timer4 between two starts of the tune */

/* Picture file of colour code 1..7 ("\Blackb.bmp" ... "\Redb.bmp"); "" for any other code. */
std::string_view pictureFile(int code);

/* Left edge of the selector, in twips of the board, for a column 0..7. */
constexpr int selectorLeft(int column)
{
    return 300 + 480 * column;
}

/* The rules of one Blocks window. The window owns it, forwards its events to the handlers, keeps
   its timers in step with the wanted states below and paints what the view fields say. */
class BlocksGame {
public:
    /* `lists` shows the high-score list at the end of a game; `closeWindow` closes and releases the
       window when the play-again question is answered No, just before the program ends. */
    BlocksGame(GameSettings& settings, const Services& services, scores::ScoreLists& lists,
               std::function<void()> closeWindow = {});
    BlocksGame(const BlocksGame&) = delete;
    BlocksGame& operator=(const BlocksGame&) = delete;

    // Events of the window.
    void Form_Load();
    /* The window closes: its MIDI player goes away, and the tune with it. */
    void Form_Unload();
    /* The hidden new-game button. */
    void Command1_Click();
    /* A key pressed or repeated on the board; only the key code is looked at. P and Pause pause
       the game and let it go on; while it is paused no other key does anything. */
    void Picture1_KeyDown(int keyCode);
    /* A click on the board: a paused game goes on. */
    void Picture1_MouseDown();
    /* The removal delay: runs Movecolor. */
    void Timer1_Timer();
    /* The growth tick. */
    void Timer2_Timer();
    /* The music tick. */
    void Timer4_Timer();
    /* The player found that the tune it accepted cannot start after all: the player is closed,
       and the music switch and Timer4 are left as the failed start would have left them at once,
       unless a music button was clicked since: then they stay as the click left them. */
    void MMControl1_StartFailed();
    /* Music "ON" (0) or "OFF" (1) of the options panel, clicked. */
    void Option1_Click(int index);
    /* Sound effects "ON" (0) or "OFF" (1) of the options panel, clicked. */
    void Option2_Click(int index);
    /* "OK" of the options panel. */
    void Command2_Click();
    /* "Cancel" of the options panel. */
    void Command3_Click();
    /* The "Options" menu command: the options panel becomes visible. Where it stands is the
       window's business. */
    void showOptionsPanel();

    // Procedures.
    void init();
    void Moveup();
    void Movedown();
    void Rotateline();
    /* The match check: scores every line of three on the Playline and starts the removal delay. */
    void Control();
    /* The removal step: the lines vanish, the columns above drop, the Playline is refilled. */
    void Movecolor();
    void Gameend();
    void PlaymusicB();
    /* Pauses the game: the window holds its timers with the time they have left, the music is
       held, the board hides its cells, and no key but P and Pause does anything. */
    void pauseGame();
    /* Lets the paused game go on: the timers run out what they had left, the music goes on. */
    void resumeGame();

    // Game values.
    Cells cells{};
    std::int16_t Playcolumn = 0;
    bool Busy = false;
    bool Paused = false;
    std::int16_t Blockscore = 0;
    CellList List1; /* pending removal: Playline cells of the lines found */
    CellList List2; /* free cells, ascending */

    // What the window shows.
    CellViews Image1{};
    int Image2Left = selectorLeft(0); /* the selector, twips */
    std::string Label2 = "0";
    bool Frame3Visible = false;
    int Option1Selected = 0; /* music: 0 "ON", 1 "OFF" */
    int Option2Selected = 0; /* sound effects: 0 "ON", 1 "OFF" */
    TimerState Timer1{300, false};
    TimerState Timer2{FirstGrowthInterval, false};
    TimerState Timer4{2500, true};

private:
    /* Stores colour `code` in cell i and shows its picture; a picture that cannot be read leaves
       the view as it was while the cell still takes the colour. */
    void placeBlock(int i, int code);
    void moveSound();

    GameSettings& settings_;
    Services services_;
    scores::ScoreLists& lists_;
    std::function<void()> closeWindow_;
    std::unique_ptr<MidiPlayer> MMControl1;
    /* The music switch and Timer4 as a failure of the last start leaves them; a click on a music
       button since the start decides them instead. */
    struct AfterFailure {
        bool musicOnB = false;
        bool timer4 = false;
    } afterFailure_;
};

}  // namespace prismvale::blocks
