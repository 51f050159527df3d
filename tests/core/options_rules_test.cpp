// The Options dialog of Vuz Ezer: its opening, the Cancel and Apply states, and what each control
// does to the game window, the settings and the sound.
#include "fakes.h"
#include "game/ride/ride_game.h"
#include "ride_fixtures.h"
#include "game/ride/options_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace prismvale::settings {
namespace {

using testing::FakeServices;

/* Draws that give every colour of 9 in turn, so every colour in play occurs on the board. */
std::vector<double> everyColour()
{
    // Each draw is the middle of one ninth, away from the borders where rounding could change the
    // colour. Scaled to six colours and cut to whole numbers they still reach each one: 0.33, 1.0,
    // 1.67, 2.33, 3.0, 3.67, 4.33, 5.0 and 5.67 cover 0 to 5.
    std::vector<double> draws;
    for (int k = 0; k < 9; ++k)
        draws.push_back((k + 0.5) / 9);
    std::vector<double> board;
    // One draw for each cell, starting over after nine, so a new game must read the script from
    // its beginning to get this pattern.
    for (int i = 0; i < ride::CellCount; ++i)
        board.push_back(draws[static_cast<std::size_t>(i % 9)]);
    return board;
}

// Cells that are not present are skipped, because their code says nothing about what the board
// shows. The set is sorted, so its last element is the highest colour in play.
std::set<int> coloursOn(const ride::RideGame& game)
{
    std::set<int> codes;
    for (int i = 0; i < ride::CellCount; ++i)
        if (game.board.present[i])
            codes.insert(game.board.Ridecells[i]);
    return codes;
}

/* A Vuz Ezer window as the program has it when the player opens Options for the first time. */
class OptionsRules : public ::testing::Test {
protected:
    OptionsRules()
    {
        settings.musicOn = true; // the launcher's start-up
        settings.soundOn = true;
        // Must be in place before Form_Load(), which starts the first game and so draws the first
        // board.
        fakes.random = testing::ScriptedRandom(everyColour());
        game.Form_Load();
        game.Loadbackground(); // the board's picture from the window's design
        // Comes last, to drop the commands of the tune that loading has started.
        fakes.audio.midiLog.clear();
    }

    // Gives a newly loaded form over the same settings and game, so opening twice in one test
    // shows what the dialog remembers and what it resets.
    OptionsForm open()
    {
        OptionsForm form(settings, game, fakes.dialogs);
        form.Form_Load();
        return form;
    }

    PictureId background() { return fakes.pictures.idOf(std::string(ride::BackgroundFile)); }

    // settings and fakes come before game because game is built from them.
    GameSettings settings;
    FakeServices fakes;
    ride::RideGame game{settings, fakes.services()};
};

TEST_F(OptionsRules, OpensWithTheButtonsOfTheSettingsAndTheOrangeSliders)
{
    struct Case {
        const char* name;
        std::int16_t colorCount, backgroundPicture;
        bool musicOn, soundOn;
        std::uint8_t cursorStyle;
        int option1, option2, option3, option4, option5;
    };
    // The option columns hold the index of the selected button, with -1 for none. Colour counts 6
    // to 9 map to 0 to 3, cursor styles 1 to 3 map to 0 to 2, and for music and sound 0 means on
    // and 1 means off.
    const Case cases[] = {
        {"first opening after start", 9, 1, true, true, 1, 3, 1, 0, 0, 0},
        {"everything off", 6, 0, false, false, 2, 0, 0, 1, 1, 1},
        {"mixed", 7, 1, true, false, 3, 1, 1, 0, 1, 2},
        {"eight, no picture", 8, 0, false, true, 1, 2, 0, 1, 0, 0},
        {"no number chosen", 0, 1, true, true, 1, -1, 1, 0, 0, 0},
    };
    EXPECT_EQ(settings.colorCount, 9) << "the first game turns 0 into 9";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.colorCount = c.colorCount;
        settings.backgroundPicture = c.backgroundPicture;
        settings.musicOn = c.musicOn;
        settings.soundOn = c.soundOn;
        settings.cursorStyle = c.cursorStyle;
        settings.musicTicks = 17;
        // The setting was changed behind the game's back, so the board's picture is brought into
        // line before the form opens.
        game.Loadbackground();
        fakes.audio.midiLog.clear();
        // A copy to compare with, since the form works on the settings object itself.
        const GameSettings before = settings;

        const OptionsForm form = open();

        EXPECT_EQ(form.Option1.selected(), c.option1);
        EXPECT_EQ(form.Option2.selected(), c.option2);
        EXPECT_EQ(form.Option3.selected(), c.option3);
        EXPECT_EQ(form.Option4.selected(), c.option4);
        EXPECT_EQ(form.Option5.selected(), c.option5);
        // With no number selected the pending index falls back to 0, although no button shows it.
        EXPECT_EQ(form.pendingColorIndex, c.option1 < 0 ? 0 : c.option1);
        EXPECT_EQ(form.pendingPictureIndex, c.option2);
        EXPECT_EQ(form.HScroll1, (std::array<int, 3>{240, 140, 40}));
        EXPECT_EQ(form.PreviewColor, (Rgb{240, 140, 40}));
        EXPECT_TRUE(form.cmdCancelEnabled);
        EXPECT_TRUE(form.cmdApplyEnabled);
        EXPECT_FALSE(form.closed);
        // The colour picker's button is offered only when no picture covers the board.
        EXPECT_EQ(form.Command4Visible, c.backgroundPicture == 0);
        EXPECT_EQ(game.Picture1Picture, c.backgroundPicture == 0 ? NoPicture : background());
        // Opening changes no setting and never touches the tune or its ticker.
        EXPECT_TRUE(fakes.audio.midiLog.empty());
        EXPECT_EQ(settings.colorCount, before.colorCount);
        EXPECT_EQ(settings.backgroundPicture, before.backgroundPicture);
        EXPECT_EQ(settings.musicOn, before.musicOn);
        EXPECT_EQ(settings.soundOn, before.soundOn);
        EXPECT_EQ(settings.cursorStyle, before.cursorStyle);
        EXPECT_EQ(settings.musicTicks, 17);
    }
}

TEST_F(OptionsRules, CancelAndApplyEnableAsTheirButtonsAreUsed)
{
    using Action = std::function<void(OptionsForm&)>;
    struct Case {
        const char* name;
        std::vector<Action> actions;
        bool cancel, apply;
    };
    const Action sixColours = [](OptionsForm& f) { f.Option1_Click(0); };
    const Action slider = [](OptionsForm& f) { f.HScroll1_Change(1, 10); };
    // A pending number, slider or picture choice disables Cancel, and the OK button of a group
    // disables Apply. Music, sound and cursor act at once and touch neither. Settings carry over
    // from row to row: button 3 is still the selected one in the third row because the six colours
    // before it were not confirmed.
    const std::vector<Case> cases = {
        {"nothing done", {}, true, true},
        {"number of colours", {sixColours}, false, true},
        {"the selected number again", {[](OptionsForm& f) { f.Option1_Click(3); }}, true, true},
        {"a slider", {slider}, false, true},
        {"picture None", {[](OptionsForm& f) { f.Option2_Click(0); }}, false, true},
        {"music, sound and cursor",
         {[](OptionsForm& f) { f.Option3_Click(1); }, [](OptionsForm& f) { f.Option4_Click(1); },
          [](OptionsForm& f) { f.Option5_Click(2); }, [](OptionsForm& f) { f.Option3_Click(0); }},
         true, true},
        {"the colour picker", {[](OptionsForm& f) { f.Command4_Click(); }}, true, true},
        {"background OK", {[](OptionsForm& f) { f.Command1_Click(); }}, true, false},
        {"number OK", {[](OptionsForm& f) { f.Command2_Click(); }}, true, false},
        {"picture OK", {[](OptionsForm& f) { f.Command3_Click(); }}, true, false},
        {"slider, then background OK", {slider, [](OptionsForm& f) { f.Command1_Click(); }}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionsForm form = open();
        for (const Action& action : c.actions)
            action(form);
        EXPECT_EQ(form.cmdCancelEnabled, c.cancel);
        EXPECT_EQ(form.cmdApplyEnabled, c.apply);
        EXPECT_FALSE(form.closed);
    }
    // Each opening enables both again.
    OptionsForm used = open();
    // The slider disables Cancel and the OK button disables Apply, so both are off before the form
    // is opened again.
    used.HScroll1_Change(0, 0);
    used.Command1_Click();
    const OptionsForm again = open();
    EXPECT_TRUE(again.cmdCancelEnabled);
    EXPECT_TRUE(again.cmdApplyEnabled);
}

TEST_F(OptionsRules, NumberOkStartsANewGameWithTheChosenColoursEvenWhenUnchanged)
{
    // The last 3 repeats the one before it, to show that OK starts a new game even when the number
    // stays the same.
    for (int i : {0, 1, 2, 3, 3}) {
        SCOPED_TRACE(i);
        OptionsForm form = open();
        form.Option1_Click(i);
        game.Ridescore = 120;
        // Empties the board, so the colours found afterwards can only come from the new game.
        game.board.present.fill(false);
        const int reseeds = fakes.random.reseeds;
        // Rewinds the scripted draws; otherwise the new board would continue wherever the last one
        // stopped.
        fakes.random.position = 0;

        form.Command2_Click();

        EXPECT_EQ(settings.colorCount, 6 + i);
        EXPECT_EQ(fakes.random.reseeds, reseeds + 1);
        EXPECT_EQ(game.Ridescore, 0);
        EXPECT_EQ(coloursOn(game).size(), static_cast<std::size_t>(6 + i));
        // Together with the count above this shows which colours are in play: for i = 2 there are
        // eight, and the highest code is 8.
        EXPECT_EQ(*coloursOn(game).rbegin(), 6 + i);
        EXPECT_FALSE(form.closed);
    }
}

TEST_F(OptionsRules, ApplyTakesTheColoursStartsANewGameAndCloses)
{
    OptionsForm form = open();
    form.Option1_Click(1);
    // The sliders 0, 1 and 2 stand for the three parts of the colour in order. The middle one is
    // not moved and keeps its opening value of 140.
    form.HScroll1_Change(0, 10);
    form.HScroll1_Change(2, 200);
    // The first click removes the picture at once, the second only marks it as wanted, so the form
    // holds an unconfirmed picture when Apply is used.
    form.Option2_Click(0);
    form.Option2_Click(1);
    const int reseeds = fakes.random.reseeds;
    fakes.random.position = 0;

    form.cmdApply_Click();

    EXPECT_EQ(game.BackColor, (Rgb{10, 140, 200}));
    EXPECT_EQ(settings.colorCount, 7);
    EXPECT_EQ(fakes.random.reseeds, reseeds + 1);
    EXPECT_EQ(coloursOn(game).size(), 7u);
    EXPECT_TRUE(form.closed);
    // Apply leaves the picture alone: "Default" needs the picture "OK".
    EXPECT_EQ(game.Picture1Picture, NoPicture);
    EXPECT_EQ(settings.backgroundPicture, 0);
}

TEST_F(OptionsRules, CancelAndOkOnlyClose)
{
    // Both buttons are run through the same steps by member pointer, since they must behave alike.
    for (auto close : {&OptionsForm::cmdCancel_Click, &OptionsForm::cmdOK_Click}) {
        OptionsForm form = open();
        form.Option1_Click(0);
        form.HScroll1_Change(0, 0);
        form.Option3_Click(1);
        const int reseeds = fakes.random.reseeds;

        (form.*close)();

        EXPECT_TRUE(form.closed);
        EXPECT_EQ(fakes.random.reseeds, reseeds) << "no new game";
        // The pending number and the slider are dropped with the form; neither reaches the
        // settings or the window.
        EXPECT_EQ(settings.colorCount, 9);
        EXPECT_EQ(game.BackColor, (Rgb{240, 140, 40}));
        EXPECT_FALSE(settings.musicOn) << "what acted at once stays";
        // The next round needs music on again, or its check would pass without the click having
        // done anything.
        settings.musicOn = true;
    }
}

TEST_F(OptionsRules, PreviewFollowsTheSlidersAndBackgroundOkColoursTheWindow)
{
    OptionsForm form = open();
    form.HScroll1_Change(0, 0);
    EXPECT_EQ(form.PreviewColor, (Rgb{0, 140, 40}));
    form.HScroll1_Change(1, 255);
    // 300 lies beyond the range and is held at 255, so the preview shows 255 and not a wrapped 44.
    form.HScroll1_Change(2, 300);
    EXPECT_EQ(form.PreviewColor, (Rgb{0, 255, 255})) << "a value beyond the range is held at its end";
    EXPECT_EQ(game.BackColor, (Rgb{240, 140, 40})) << "only the OK button colours the window";

    form.Command1_Click();
    EXPECT_EQ(game.BackColor, (Rgb{0, 255, 255}));

    const OptionsForm reopened = open();
    // The sliders return to their fixed opening colour and do not take up the window's present
    // one; opening does not repaint the window either.
    EXPECT_EQ(reopened.HScroll1, (std::array<int, 3>{240, 140, 40}));
    EXPECT_EQ(reopened.PreviewColor, (Rgb{240, 140, 40}));
    EXPECT_EQ(game.BackColor, (Rgb{0, 255, 255}));
}

TEST_F(OptionsRules, NoneRemovesThePictureAtOnceAndOnlyPictureOkBringsItBack)
{
    OptionsForm form = open();
    ASSERT_FALSE(form.Command4Visible);

    form.Option2_Click(0);
    EXPECT_EQ(game.Picture1Picture, NoPicture);
    EXPECT_EQ(settings.backgroundPicture, 0);
    EXPECT_TRUE(form.Command4Visible);

    form.Option2_Click(1);
    // Choosing the picture changes only the pending index. The board and the setting wait for the
    // picture OK, and Apply below does not bring the picture back.
    EXPECT_EQ(form.pendingPictureIndex, 1);
    EXPECT_EQ(game.Picture1Picture, NoPicture);
    EXPECT_EQ(settings.backgroundPicture, 0);
    form.cmdApply_Click();
    EXPECT_EQ(game.Picture1Picture, NoPicture);

    OptionsForm reopened = open();
    // Nothing was confirmed, so the setting is still 0 and the new form opens on None.
    EXPECT_EQ(reopened.Option2.selected(), 0);
    reopened.Command3_Click();
    EXPECT_EQ(game.Picture1Picture, NoPicture) << "picture OK with None chosen adds nothing";
    reopened.Option2_Click(1);
    reopened.Command3_Click();
    EXPECT_EQ(game.Picture1Picture, background());
    EXPECT_EQ(settings.backgroundPicture, 1);
}

TEST_F(OptionsRules, ColourPickerColoursItsButtonAndTheBoard)
{
    // A colour unlike the later answers, so that each change can be told apart.
    game.Picture1BackColor = {1, 2, 3};
    OptionsForm form = open();
    form.Option2_Click(0);
    // The button has no colour of its own until the picker has been used.
    EXPECT_FALSE(form.Command4BackColor.has_value());

    fakes.dialogs.colourAnswer = Rgb{20, 200, 90};
    form.Command4_Click();
    EXPECT_EQ(form.Command4BackColor, (Rgb{20, 200, 90}));
    EXPECT_EQ(game.Picture1BackColor, (Rgb{20, 200, 90}));

    // Cancelled: the picker's current colour, which is the board's, is applied all the same.
    fakes.dialogs.colourAnswer.reset();
    // Differs from the colour picked before, which proves that the value applied after a cancel
    // comes from the board and not from the last answer.
    game.Picture1BackColor = {7, 8, 9};
    form.Command4_Click();
    EXPECT_EQ(form.Command4BackColor, (Rgb{7, 8, 9}));
    EXPECT_EQ(game.Picture1BackColor, (Rgb{7, 8, 9}));
    EXPECT_EQ(fakes.dialogs.asked.size(), 2u);
}

TEST_F(OptionsRules, MusicButtonsStopAndRestartTheTuneAndResetTheTicker)
{
    OptionsForm form = open();
    // A value other than zero, so that the reset done by the click can be seen.
    settings.musicTicks = 40;
    form.Option3_Click(1);
    EXPECT_FALSE(settings.musicOn);
    EXPECT_EQ(settings.musicTicks, 0);
    EXPECT_EQ(fakes.audio.midiLog, (std::vector<std::string>{"Close"}));
    // 100 ticks go past the 81st, where a tune would restart if music were on.
    for (int t = 0; t < 100; ++t)
        game.Timer2_Timer();
    EXPECT_EQ(fakes.audio.midiLog.size(), 1u) << "the ticker starts no tune while music is off";

    settings.musicTicks = 40;
    fakes.audio.midiLog.clear();
    form.Option3_Click(0);
    EXPECT_TRUE(settings.musicOn);
    EXPECT_EQ(settings.musicTicks, 0);
    EXPECT_EQ(fakes.audio.midiLog, (std::vector<std::string>{"Close", "Open", "Play"}));

    // A start that fails turns the music off; the button shows it only at the next opening.
    form.Option3_Click(1);
    fakes.audio.failingCommands = {"Open"};
    form.Option3_Click(0);
    EXPECT_FALSE(settings.musicOn);
    EXPECT_EQ(form.Option3.selected(), 0);
    // The old form keeps button 0 selected, while a new one reads the setting and selects 1 for
    // off.
    EXPECT_EQ(open().Option3.selected(), 1);
}

TEST_F(OptionsRules, SoundButtonsSwitchTheGroupSound)
{
    OptionsForm form = open();
    form.Option4_Click(1);
    EXPECT_FALSE(settings.soundOn);
    // Cell 0 belongs to a pair of equal cells, so the click hits a group that would sound if sound
    // were on.
    game.board = ride::fixtures::boardOf({"1155"});
    game.Image1_Click(0);
    EXPECT_TRUE(fakes.audio.sounds.empty());

    form.Option4_Click(0);
    EXPECT_TRUE(settings.soundOn);
    // The board is laid out again, so the second click meets the same group as the first and the
    // sound switch is the only difference.
    game.board = ride::fixtures::boardOf({"1155"});
    game.Image1_Click(0);
    EXPECT_EQ(fakes.audio.sounds, (std::vector<std::string>{"/prismvale/One1.wav"}));
}

TEST_F(OptionsRules, CursorButtonsSetTheBoardCursorAndBlockChangesTheGroupSound)
{
    OptionsForm form = open();
    struct Case {
        int button;
        std::uint8_t cursorStyle;
        std::string icon;
        std::string sound;
    };
    // Button n gives cursor style n + 1. Button 0 comes last because it is selected at the
    // opening; in this order each click is a real change, and the last one shows that the icon is
    // taken away again.
    for (const Case& c : {Case{1, 2, "Hand.ico", "/prismvale/One1.wav"}, Case{2, 3, "Block.ico", "/prismvale/One2.wav"},
                          Case{0, 1, "", "/prismvale/One1.wav"}}) {
        SCOPED_TRACE(c.button);
        form.Option5_Click(c.button);
        EXPECT_EQ(settings.cursorStyle, c.cursorStyle);
        EXPECT_EQ(game.Picture1Cursor.iconFile, c.icon);

        // Leaves just the sound of this round's click for the comparison.
        fakes.audio.sounds.clear();
        game.board = ride::fixtures::boardOf({"1155"});
        game.Image1_Click(0);
        EXPECT_EQ(fakes.audio.sounds, (std::vector<std::string>{c.sound}));
    }
    EXPECT_TRUE(form.cmdCancelEnabled);
}

TEST_F(OptionsRules, MissingPictureOrIconLeavesThePlainBoardAndTheDefaultCursor)
{
    OptionsForm form = open();
    // The hand is set while its file can still be found, so a cursor left over from before would
    // show up in the checks that follow.
    form.Option5_Click(1);
    ASSERT_EQ(game.Picture1Cursor.iconFile, "Hand.ico");
    fakes.pictures.missing = {"Backgr.gif", "Hand.ico", "Block.ico"};

    form.Option5_Click(2);
    // The setting takes the new style although its icon cannot be loaded; only the cursor falls
    // back.
    EXPECT_EQ(settings.cursorStyle, 3);
    EXPECT_EQ(game.Picture1Cursor, Cursor{}) << "not the hand of before";
    form.Option5_Click(1);
    EXPECT_EQ(settings.cursorStyle, 2);
    EXPECT_EQ(game.Picture1Cursor, Cursor{});

    // Going to None first makes the next click a real choice, and OK then tries to load the
    // missing file. The setting becomes 1 even so, while the board stays without a picture.
    form.Option2_Click(0);
    form.Option2_Click(1);
    form.Command3_Click();
    EXPECT_EQ(settings.backgroundPicture, 1);
    EXPECT_EQ(game.Picture1Picture, NoPicture);
    EXPECT_TRUE(fakes.dialogs.asked.empty()) << "no message";
}

}  // namespace
}  // namespace prismvale::settings
