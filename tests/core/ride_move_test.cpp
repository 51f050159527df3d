// A move of Vuz Ezer through its window's rules: snapshot, group search and score, collapse, group
// sound, end-of-move check, and the undo.
#include "fakes.h"
#include "game/ride/ride_game.h"
#include "ride_fixtures.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace prismvale::ride {
namespace {

using prismvale::testing::FakeServices;
using prismvale::testing::ProgramEnded;
using fixtures::boardOf;
using fixtures::cell;
using fixtures::rowsOf;
using scores::decodeTable;

/* Wave player whose playSync runs a test's hook: to look at the board while the sound plays, or
   to fail. */
class HookedAudio final : public Audio {
public:
    void playSync(const std::string& path) override
    {
        sounds.push_back(path);
        if (hook)
            hook();
    }
    std::unique_ptr<MidiPlayer> createMidiPlayer() override { return midi.createMidiPlayer(); }

    std::vector<std::string> sounds;
    std::function<void()> hook;
    prismvale::testing::FakeAudio midi;
};

class RideMove : public ::testing::Test {
protected:
    RideMove()
    {
        settings.colorCount = 6;
        settings.soundOn = true;
        settings.cursorStyle = 1;
    }

    /* Puts `rows` on the board with matching views, as a new game would show them. */
    void deal(const std::vector<std::string>& rows)
    {
        game.board = boardOf(rows);
        for (int i = 0; i < CellCount; ++i) {
            const bool present = game.board.present[i];
            game.Image1[i] = View{present, present ? pictureOf(game.board.Ridecells[i]) : NoPicture};
        }
    }
    PictureId pictureOf(int code) { return fakes.pictures.load(pictureFile(code)); }

    /* Every shown view shows the picture of its cell's colour, and only present cells are shown. */
    void expectViewsMirrorTheBoard()
    {
        for (int i = 0; i < CellCount; ++i) {
            ASSERT_EQ(game.Image1[i].visible, game.board.present[i]) << "cell " << i;
            if (game.board.present[i]) {
                ASSERT_EQ(game.Image1[i].picture, pictureOf(game.board.Ridecells[i])) << "cell " << i;
            }
        }
    }

    GameSettings settings;
    FakeServices fakes;
    HookedAudio audio;
    Services services{fakes.pictures, fakes.files, audio, fakes.dialogs, fakes.random, fakes.documents, fakes.process};
    RideGame game{settings, services};
};

TEST_F(RideMove, AMoveSnapshotsRemovesCollapsesScoresAndSoundsInThatOrder)
{
    deal({"3", "11", "2355"});
    game.Label1 = "0";
    std::vector<std::string> boardWhileSounding;
    std::string scoreWhileSounding;
    audio.hook = [&] {
        boardWhileSounding = rowsOf(game.board);
        scoreWhileSounding = game.Label1;
    };

    game.Image1_Click(cell(1, 1));

    EXPECT_EQ(game.List3, (std::vector<int>{0, 1, 2, 3, 26, 27, 52}));
    EXPECT_EQ(game.List4, (std::vector<int>{2, 3, 5, 5, 1, 1, 3}));
    EXPECT_TRUE(game.Command2Visible);
    EXPECT_EQ(rowsOf(game.board), rowsOf(boardOf({"3", "2355"})));
    EXPECT_EQ(game.Ridescore, 6);
    EXPECT_EQ(game.Label1, "6");
    expectViewsMirrorTheBoard();
    EXPECT_EQ(audio.sounds, (std::vector<std::string>{"/prismvale/One1.wav"}));
    // The sound plays over the settled board, with the new score already shown.
    EXPECT_EQ(boardWhileSounding, rowsOf(boardOf({"3", "2355"})));
    EXPECT_EQ(scoreWhileSounding, "6");
    EXPECT_EQ(game.Searchcolor, 1);
    EXPECT_EQ(game.Searchcell, cell(1, 1));
    EXPECT_TRUE(game.Searchdone);
    EXPECT_FALSE(game.Groupfound);
}

TEST_F(RideMove, EachCellOfTheGroupButTheClickedOneScoresTheNumberOfColours)
{
    struct Case {
        const char* name;
        int colours;
        std::vector<std::string> rows;
        int clicked;
        int points;
    };
    const Case cases[] = {
        {"pair with 6 colours", 6, {"12", "3399"}, cell(0, 0), 6},
        {"pair with 9 colours", 9, {"12", "3399"}, cell(1, 0), 9},
        {"group of 10 with 9 colours", 9, {"444449", "444449"}, cell(2, 1), 81},
        {"group of 3 with 7 colours", 7, {"5", "5", "5699"}, cell(0, 2), 14},
        {"lone cell", 8, {"12", "2199"}, cell(0, 0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.colorCount = static_cast<std::int16_t>(c.colours);
        game.Ridescore = 100;
        deal(c.rows);
        game.Image1_Click(c.clicked);
        EXPECT_EQ(game.Ridescore, 100 + c.points);
        EXPECT_EQ(game.Label1, std::to_string(100 + c.points));
    }
}

TEST_F(RideMove, AClickThatRemovesNothingStillSnapshotsAndRefreshesTheScore)
{
    deal({"21", "12", "33"});
    game.Ridescore = 42;
    game.Label1 = "stale";
    const Board before = game.board;

    game.Image1_Click(cell(0, 2));

    EXPECT_EQ(game.board, before);
    EXPECT_EQ(game.Ridescore, 42);
    EXPECT_EQ(game.Label1, "42");
    EXPECT_TRUE(game.Command2Visible);
    EXPECT_EQ(game.List3.size(), 6u);
    EXPECT_TRUE(audio.sounds.empty());
    expectViewsMirrorTheBoard();
}

TEST_F(RideMove, TheGroupSoundPlaysOncePerGroupWithTheCursorsWave)
{
    struct Case {
        const char* name;
        bool soundOn;
        int cursorStyle;
        bool leftOver; /* Groupfound still set from earlier moves */
        bool removes;  /* the click hits a group */
        std::vector<std::string> sounds;
        bool groupfoundAfter;
    };
    const Case cases[] = {
        {"default cursor", true, 1, false, true, {"/prismvale/One1.wav"}, false},
        {"hand cursor", true, 2, false, true, {"/prismvale/One1.wav"}, false},
        {"block cursor", true, 3, false, true, {"/prismvale/One2.wav"}, false},
        {"sound off", false, 1, false, true, {}, true},
        {"sound off, nothing removed", false, 1, false, false, {}, false},
        {"left over from a move without sound", true, 1, true, false, {"/prismvale/One1.wav"}, false},
        {"left over, block cursor", true, 3, true, true, {"/prismvale/One2.wav"}, false},
        {"nothing removed, nothing left over", true, 1, false, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.soundOn = c.soundOn;
        settings.cursorStyle = static_cast<std::uint8_t>(c.cursorStyle);
        game.Groupfound = c.leftOver;
        audio.sounds.clear();
        // A big group of 1s beside a lone 2, and 9s that keep the game going.
        deal({"11119", "11119", "11129"});
        game.Image1_Click(c.removes ? cell(0, 0) : cell(3, 0));
        EXPECT_EQ(audio.sounds, c.sounds);
        EXPECT_EQ(game.Groupfound, c.groupfoundAfter);
    }
}

TEST_F(RideMove, AStepThatFailsIsAbandonedAndTheMoveGoesOn)
{
    // The sound fails; the end-of-move check still runs on the cleared board and ends the game.
    deal({"4", "4"});
    audio.hook = [] { throw std::runtime_error("no sound device"); };
    fakes.dialogs.inputAnswers = {"ab"};
    fakes.dialogs.yesNoAnswers = {false};

    EXPECT_THROW(game.Image1_Click(cell(0, 0)), ProgramEnded) << "No to the play-again question ends the program";

    EXPECT_EQ(game.Ridescore, 6 + 5000);
    EXPECT_TRUE(game.Label3Visible);
    EXPECT_EQ(game.Label1, "5006");
    EXPECT_TRUE(game.Groupfound) << "the failed sound step never cleared it";
    ASSERT_EQ(fakes.dialogs.asked.size(), 2u);
    EXPECT_EQ(fakes.dialogs.asked[0].kind, "input");
    EXPECT_EQ(fakes.dialogs.asked[1].text, "Do you want to play again?");
}

TEST_F(RideMove, AnUnexpectedErrorAtTheEndOfTheGameIsToldAndTheQuestionFollows)
{
    // The name box cannot open: the player hears why, and Yes still starts the next game.
    class FailingNameBox final : public Dialogs {
    public:
        explicit FailingNameBox(Dialogs& others) : others_(others) {}
        bool askYesNo(const std::string& text, const std::string& title) override { return others_.askYesNo(text, title); }
        void message(const std::string& text, const std::string& title) override { others_.message(text, title); }
        std::string inputBox(const std::string&, const std::string&) override
        {
            throw std::runtime_error("the box cannot open");
        }
        Rgb pickColour(Rgb current) override { return others_.pickColour(current); }

    private:
        Dialogs& others_;
    } dialogs(fakes.dialogs);
    RideGame failing(settings, Services{fakes.pictures, fakes.files, audio, dialogs, fakes.random, fakes.documents,
                                        fakes.process});
    failing.board = boardOf({"4", "4"});
    fakes.dialogs.yesNoAnswers = {true};

    failing.Image1_Click(cell(0, 0));

    ASSERT_EQ(fakes.dialogs.asked.size(), 2u);
    EXPECT_EQ(fakes.dialogs.asked[0].kind, "message");
    EXPECT_NE(fakes.dialogs.asked[0].text.find("the box cannot open"), std::string::npos);
    EXPECT_EQ(fakes.dialogs.asked[1].text, "Do you want to play again?");
    EXPECT_EQ(failing.Ridescore, 0) << "Yes started a new game";
    EXPECT_FALSE(failing.Command2Visible);
    EXPECT_EQ(decodeTable(fakes.files.files.at("highscore.dat")), scores::ScoreTable{}) << "nothing was saved";
}

/* A move that ends the game on a board with no pair left, with no answer scripted for the
   play-again question. The box must get out of the move's guarded steps. */
void endAGameWithNoAnswerScripted()
{
    FakeServices fakes;
    GameSettings settings;
    settings.colorCount = 6;
    RideGame game(settings, fakes.services());
    game.board = boardOf({"12"});
    EXPECT_THROW(game.Image1_Click(cell(0, 0)), prismvale::testing::UnexpectedBox);
}

TEST(FakeDialogs, AnUnscriptedBoxFailsTheTestWhateverCatchesIt)
{
    // Exactly one failure: the box itself. A guard that swallowed it would add a second.
    EXPECT_NONFATAL_FAILURE(endAGameWithNoAnswerScripted(), "unexpected Yes/No box: Do you want to play again?");
}

// ---------------------------------------------------------------------------------------------
// The undo

TEST_F(RideMove, UndoPutsBackTheBoardButNotThePoints)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int clicked;
        int points;
    };
    const Case cases[] = {
        {"nothing removed", {"21", "12", "3355"}, cell(1, 1), 0},
        {"a group", {"21", "12", "3355"}, cell(0, 0), 6},
        {"a closed column", {"2.5", "234", "1344"}, cell(1, 0), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.init();
        deal(c.rows);
        const std::vector<std::string> before = rowsOf(game.board);
        const std::int16_t limit = game.Columnlimit;

        game.Image1_Click(c.clicked);
        game.Command2_Click();

        EXPECT_EQ(rowsOf(game.board), before);
        EXPECT_EQ(game.Columnlimit, limit);
        EXPECT_EQ(game.Ridescore, c.points) << "the points stay";
        EXPECT_EQ(game.Label1, std::to_string(c.points));
        EXPECT_FALSE(game.Command2Visible);
        expectViewsMirrorTheBoard();

        // The same move again scores again.
        game.Image1_Click(c.clicked);
        EXPECT_EQ(game.Ridescore, 2 * c.points);
    }
}

TEST_F(RideMove, UndoReloadsThePicturesAndClearsTheEmptyViews)
{
    deal({"3", "11", "2355"});
    game.Image1_Click(cell(0, 1));
    game.Image1[cell(5, 5)].picture = 99; // a hidden view with a stale picture
    fakes.pictures.loads.clear();

    game.Command2_Click();

    // One read per colour on the restored board, each looked up anew.
    EXPECT_EQ(fakes.pictures.loads, (std::vector<std::string>{"Black.bmp", "Brown.bmp", "Red.bmp", "White.bmp"}));
    EXPECT_EQ(game.Image1[cell(5, 5)], View{});
    expectViewsMirrorTheBoard();
}

TEST_F(RideMove, UndoWithAMissingPictureEndsTheProgramNamingTheFile)
{
    deal({"3", "11", "2355"});
    game.Image1_Click(cell(0, 1));
    fakes.pictures.missing.insert("Brown.bmp");
    try {
        game.Command2_Click();
        FAIL() << "a missing picture must end the program";
    } catch (const ProgramEnded& ended) {
        EXPECT_NE(ended.status, 0);
        EXPECT_NE(ended.message.find("/prismvale/Brown.bmp"), std::string::npos) << ended.message;
    }
}

TEST_F(RideMove, UndoTakesBackAClosedColumnSoThatColumnsStillCloseLater)
{
    // A vertical pair of 5s in column 3 and of 7s in column 24, column 25 beside it.
    deal({"...5....................7", "12151212121212121212121272"});
    game.Image1_Click(cell(3, 0));
    EXPECT_EQ(game.Columnlimit, 23);
    game.Command2_Click();
    EXPECT_EQ(game.Columnlimit, 24);

    game.Image1_Click(cell(24, 0));

    EXPECT_EQ(rowsOf(game.board), rowsOf(boardOf({"...5", "1215121212121212121212122"})));
    EXPECT_EQ(game.Columnlimit, 23);
}

TEST_F(RideMove, UndoCanBeUsedOnceAndNotAfterANewGame)
{
    deal({"3", "11", "2355"});
    game.Image1_Click(cell(0, 1));
    EXPECT_TRUE(game.Command2Visible);
    game.Command2_Click();
    EXPECT_FALSE(game.Command2Visible);

    game.Image1_Click(cell(0, 1));
    EXPECT_TRUE(game.Command2Visible) << "every move offers the undo again";
    game.Command1_Click();
    EXPECT_FALSE(game.Command2Visible);
    EXPECT_TRUE(game.List3.empty());
    EXPECT_TRUE(game.List4.empty());
}

}  // namespace
}  // namespace prismvale::ride
