// The Options dialog frmOptions of Vuz Ezer: its controls as plain data, its opening and every action.
#pragma once

#include "game/ride/ride_game.h"
#include "platform/game_settings.h"
#include "platform/services.h"

#include <array>
#include <cstdint>
#include <optional>

namespace prismvale::settings {

/* Slider colour the dialog always opens with: the window's colour from its load. */
inline constexpr Rgb OpeningColour{240, 140, 40};

/* A row of option buttons in one frame; at most one is selected. */
template <std::size_t N>
struct OptionButtons {
    std::array<bool, N> Value{};

    /* Index of the selected button, or -1. */
    int selected() const
    {
        for (std::size_t i = 0; i < N; ++i)
            if (Value[i])
                return static_cast<int>(i);
        return -1;
    }
};

/* The rules of one opening of the Options dialog. They act on the Vuz Ezer window at once; the
   dialog shows what the fields below say. A fresh dialog has nothing pending: its number-of-colours
   and picture buttons are unselected, while its music, sound and cursor buttons stand at the
   settings in force. */
class OptionsForm {
public:
    /* `dialogs` gives the colour picker. */
    OptionsForm(GameSettings& settings, ride::RideGame& form1, Dialogs& dialogs);

    /* The opening: the buttons of the settings, the sliders at the opening colour, every button
       enabled. Selecting a button that is already selected runs no action, so the opening never
       restarts the tune. The dialog centres itself on the screen. */
    void Form_Load();

    // Events of the controls. A click on an option button that is already selected does nothing.
    void Option1_Click(int i);      /* number of colours 6 + i */
    void Command2_Click();          /* " OK" of the number of colours: a new game */
    void HScroll1_Change(int i, int value); /* red, green, blue; 0..255 */
    void Command1_Click();          /* "OK" of the background colour */
    void Option2_Click(int i);      /* picture "None", "Default" */
    void Command3_Click();          /* "OK" of the picture */
    void Command4_Click();          /* "...": the board's plain colour from the colour picker */
    void Option3_Click(int i);      /* music "ON", "OFF" */
    void Option4_Click(int i);      /* sound effects "ON", "OFF" */
    void Option5_Click(int i);      /* cursor "Default", "Hand", "Block" */
    void cmdApply_Click();
    void cmdCancel_Click();
    void cmdOK_Click();

    // The dialog's fields.
    std::int16_t pendingColorIndex = 0;   /* 0..3, applied by " OK" and Apply */
    std::int16_t pendingPictureIndex = 0; /* 0..1, applied by the picture "OK" */

    // What the dialog shows.
    OptionButtons<4> Option1;
    OptionButtons<2> Option2;
    OptionButtons<2> Option3;
    OptionButtons<2> Option4;
    OptionButtons<3> Option5;
    std::array<int, 3> HScroll1{};  /* slider values */
    Rgb PreviewColor{};             /* Picture1(3) */
    bool Command4Visible = false;
    std::optional<Rgb> Command4BackColor; /* the button's own face until a colour is chosen with it */
    bool cmdCancelEnabled = true;
    bool cmdApplyEnabled = true;
    bool closed = false;            /* the dialog has been closed by one of its buttons */

private:
    /* Selects button i and runs `action`, unless it is selected already. */
    template <std::size_t N, typename Action>
    void select(OptionButtons<N>& buttons, int i, Action action);
    Rgb sliderColour() const;

    GameSettings& settings_;
    ride::RideGame& form1_;
    Dialogs& dialogs_;
};

}  // namespace prismvale::settings
