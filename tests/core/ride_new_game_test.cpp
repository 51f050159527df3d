// A new game of Vuz Ezer: the dealt board, the game values it resets, and a missing cell picture.
#include "fakes.h"
#include "game/ride/ride_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace prismvale::ride {
namespace {

using testing::FakeServices;
using testing::ProgramEnded;

/* Scripted draws that walk through every colour of n in turn: r = (k + 0.5) / n. */
std::vector<double> everyColourOf(int n)
{
    // With n = 6 the first draw is 0.5 / 6, about 0.083, and the sixth is 5.5 / 6, about 0.917.
    // The half keeps each draw in the middle of its colour's range, so rounding cannot tip it into
    // the next colour.
    std::vector<double> draws;
    for (int i = 0; i < CellCount; ++i)
        draws.push_back(((i % n) + 0.5) / n);
    return draws;
}

class RideNewGame : public ::testing::Test {
protected:
    GameSettings settings;
    FakeServices fakes;
    // Members are built in the order they are declared, so settings and fakes have to stand above
    // the game that is constructed from them.
    RideGame game{settings, fakes.services()};
};

TEST_F(RideNewGame, DealsAFullBoardInTheColoursInPlay)
{
    for (int colours : {0, 6, 7, 8, 9}) {
        SCOPED_TRACE(colours);
        settings.colorCount = static_cast<std::int16_t>(colours);
        // A count of 0 must make init() deal nine colours and write the 9 back into settings,
        // which is why settings is read again after the call.
        const int expected = colours == 0 ? 9 : colours;
        fakes.random = testing::ScriptedRandom(everyColourOf(expected));

        game.init();

        EXPECT_EQ(settings.colorCount, expected);
        std::set<int> seen;
        for (int i = 0; i < CellCount; ++i) {
            ASSERT_TRUE(game.board.present[i]) << i;
            ASSERT_TRUE(game.Image1[i].visible) << i;
            const int code = game.board.Ridecells[i];
            ASSERT_GE(code, 1);
            ASSERT_LE(code, expected);
            EXPECT_EQ(game.Image1[i].picture, fakes.pictures.idOf(std::string(pictureFile(code))));
            seen.insert(code);
        }
        // The codes were held to 1..expected above, so this many different ones means every colour
        // in play was dealt.
        EXPECT_EQ(static_cast<int>(seen.size()), expected);
        EXPECT_EQ(fakes.random.position, static_cast<std::size_t>(CellCount)) << "one draw per cell";
    }
}

TEST_F(RideNewGame, ColourIsTheWholePartOfRTimesNPlusOne)
{
    settings.colorCount = 6;
    // With six colours 0.1666 gives 0.9996 + 1, cut to 1, while 0.1667 gives 1.0002 + 1, cut to 2.
    // Five draws serve six checked cells, so the last 6 rests on what the fake returns once its
    // script is used up.
    fakes.random = testing::ScriptedRandom({0.0, 0.1666, 0.1667, 0.5, 0.99999});
    game.init();
    const std::vector<int> expected = {1, 1, 2, 4, 6, 6};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(game.board.Ridecells[i], expected[i]) << i;
}

TEST_F(RideNewGame, ResetsTheGameValuesAndReseedsEachTime)
{
    // Every value starts away from its reset state, so a reset that is left out shows up below.
    game.Ridescore = 1234;
    game.Columnlimit = 3;
    game.List3 = {1, 2};
    game.List4 = {5, 5};
    game.Label1 = "1234";
    game.Label3Visible = true;
    game.Command2Visible = true;
    game.board.present.fill(false);

    game.Command1_Click();

    EXPECT_EQ(game.Ridescore, 0);
    EXPECT_EQ(game.Label1, "0");
    EXPECT_EQ(game.Columnlimit, 24);
    EXPECT_FALSE(game.Label3Visible);
    EXPECT_FALSE(game.Command2Visible);
    EXPECT_TRUE(game.List3.empty());
    EXPECT_TRUE(game.List4.empty());
    EXPECT_EQ(std::count(game.board.present.begin(), game.board.present.end(), true), CellCount);
    EXPECT_EQ(fakes.random.reseeds, 1);
    game.init();
    EXPECT_EQ(fakes.random.reseeds, 2);
}

TEST_F(RideNewGame, LoadSetsTheStartValuesButKeepsTheNumberOfColours)
{
    settings.colorCount = 7;
    settings.cursorStyle = 3;
    settings.backgroundPicture = 0;

    game.Form_Load();

    EXPECT_EQ(settings.cursorStyle, 1);
    EXPECT_EQ(settings.backgroundPicture, 1);
    EXPECT_EQ(game.BackColor, (Rgb{240, 140, 40}));
    EXPECT_EQ(settings.colorCount, 7);
    EXPECT_EQ(game.Label1, "0");
}

TEST_F(RideNewGame, ReadsEachPictureOncePerGameAndNoticesOneThatWentMissing)
{
    fakes.random = testing::ScriptedRandom(everyColourOf(9));
    game.init();
    EXPECT_EQ(fakes.pictures.loads.size(), 9u);

    fakes.pictures.missing.insert("Red.bmp");
    // Rewinding the script deals the same board again, so code 5, whose picture is Red.bmp, is
    // certain to be needed. The file went missing only after a good first game, so relying on that
    // game's load would hide it.
    fakes.random.position = 0;
    try {
        game.init();
        FAIL() << "a missing picture must end the program";
    } catch (const ProgramEnded& ended) {
        EXPECT_NE(ended.status, 0);
        EXPECT_NE(ended.message.find("/prismvale/Red.bmp"), std::string::npos) << ended.message;
    }
}

TEST(RideData, PictureFilesOfTheColourCodes)
{
    const std::vector<std::string_view> files = {"White.bmp", "Black.bmp",  "Brown.bmp",  "Blue.bmp",    "Red.bmp",
                                                 "Yellow.bmp", "Green.bmp", "Purple.bmp", "Blugreen.bmp"};
    for (int code = 1; code <= 9; ++code)
        EXPECT_EQ(pictureFile(code), files[static_cast<std::size_t>(code - 1)]);
    // Codes 0 and 10 lie just outside the table and must give an empty name.
    EXPECT_EQ(pictureFile(0), "");
    EXPECT_EQ(pictureFile(10), "");
}

TEST(DataPath, JoinsFolderAndNameWithOneSeparator)
{
    EXPECT_EQ(dataPath("/opt/prismvale", "Backgr.gif"), "/opt/prismvale/Backgr.gif");
    EXPECT_EQ(dataPath("/opt/prismvale", "\\Mid3.mid"), "/opt/prismvale/Mid3.mid");
}

}  // namespace
}  // namespace prismvale::ride
