// Vuz Ezer: the rules of the Form1 window, its board, score and controls, as plain data and handlers.
#pragma once

#include "settings/game_settings.h"
#include "shell/services.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace prismvale::ride {

inline constexpr int BoardColumns = 26;
inline constexpr int BoardRows = 20;
inline constexpr int CellCount = BoardColumns * BoardRows;
inline constexpr int ColourCount = 9; /* colour codes 1..9 */

/* Cell i sits in column i % 26 and row i / 26; row 0 is the bottom row. */
struct Board {
    std::array<bool, CellCount> present{};
    /* Colour code 1..9 of a present cell. An emptied cell keeps its colour code; every rule checks
       presence first. */
    std::array<std::int16_t, CellCount> Ridecells{};
    friend bool operator==(const Board&, const Board&) = default;
};

/* Picture file of colour code 1..9 ("White.bmp" ... "Blugreen.bmp"). */
std::string_view pictureFile(int code);

/* The rules of one Vuz Ezer window. The window owns it, forwards its events to the handlers and
   paints what the view fields below say. */
class RideGame {
public:
    RideGame(GameSettings& settings, const Services& services);

    // Events of the window.
    void Form_Load();
    void Form_Unload();
    void Command1_Click();
    void Timer2_Timer();

    // Procedures.
    void init();
    void Playmusic();

    // Game values.
    Board board;
    std::int32_t Ridescore = 0;
    std::int16_t Columnlimit = 24;
    std::vector<int> List3; /* undo snapshot: cells present before the move */
    std::vector<int> List4; /* undo snapshot: their colour codes */

    // What the window shows.
    std::array<View, CellCount> Image1{};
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

    GameSettings& settings_;
    Services services_;
    std::unique_ptr<MidiPlayer> MMControl1;
    std::array<PictureId, ColourCount + 1> dealtPictures_{};
};

}  // namespace prismvale::ride
