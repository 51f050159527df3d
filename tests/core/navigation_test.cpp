// Navigation: the launcher, choosing a game, switching between the game windows and leaving.
#include "fakes.h"
#include "game/ride/ride_game.h"
#include "app/navigation.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace prismvale;
using namespace prismvale::testing;

namespace {

/* Windows as the rules see them: Vuz Ezer is a real RideGame over fakes, loaded when shown and
   unloaded when closed; every step is logged. Like the real windows, each close is reported back,
   also the ones the navigation does itself. */
class RecordingHost final : public WindowHost {
public:
    // Kept as a reference, so the games created here and the navigation work on the same settings;
    // that is how choices outlive a closed window.
    explicit RecordingHost(GameSettings& settings) : settings_(settings) {}

    void showLauncher() override { log.push_back("show Form3"); }
    void closeLauncher() override
    {
        log.push_back("close Form3");
        // The report arrives while the navigation is still inside its own call to close the
        // window, so it has to tell this close from one made by the player, which ends the
        // program.
        if (navigation)
            navigation->launcherClosed();
    }
    void showGame(Screen game) override
    {
        if (game == Screen::VuzEzer) {
            log.push_back("show Form1");
            // Builds a new game at each showing, so score and board do not carry over from an
            // earlier window.
            ride.emplace(settings_, fakes.services());
            ride->Form_Load();
        } else {
            log.push_back("show Frmblocks");
            blocksOpen = true;
        }
    }
    void closeGame(Screen game) override
    {
        if (game == Screen::VuzEzer) {
            log.push_back("close Form1");
            // Unloading comes before the object is destroyed because it stops the tune. The game
            // must have been shown first, as ride is empty otherwise.
            ride->Form_Unload();
            ride.reset();
        } else {
            log.push_back("close Frmblocks");
            blocksOpen = false;
        }
        // Reported last, when the window's state is already gone.
        if (navigation)
            navigation->gameClosed();
    }
    void endProgram() override { log.push_back("end"); }

    FakeServices fakes;
    std::optional<ride::RideGame> ride;
    bool blocksOpen = false;
    std::vector<std::string> log;
    // Null until the test sets it, because the navigation needs a finished host to be built. While
    // it is null, closes are logged but not reported.
    Navigation* navigation = nullptr;

private:
    GameSettings& settings_;
};

// settings, host and navigation depend on each other in this order. SetUp() then closes the circle
// by giving the host its way back to the navigation.
struct NavigationTest : ::testing::Test {
    GameSettings settings;
    RecordingHost host{settings};
    Navigation navigation{settings, host};
    void SetUp() override { host.navigation = &navigation; }
};

using Log = std::vector<std::string>;

TEST_F(NavigationTest, LauncherThenTwoSwitchesThenExit)
{
    navigation.start();
    EXPECT_EQ(navigation.screen(), Screen::Launcher);
    EXPECT_TRUE(settings.musicOn);
    EXPECT_TRUE(settings.soundOn);

    // Button 0 of the launcher opens Vuz Ezer and button 1 opens Blocks.
    navigation.Command1_Click(0);
    EXPECT_EQ(navigation.screen(), Screen::VuzEzer);
    navigation.switchGame();
    EXPECT_EQ(navigation.screen(), Screen::Blocks);
    EXPECT_FALSE(host.ride.has_value());
    navigation.switchGame();
    EXPECT_EQ(navigation.screen(), Screen::VuzEzer);
    navigation.exitGame();
    EXPECT_EQ(navigation.screen(), Screen::Ended);

    // Each close was reported back, yet "end" appears once, after the exit. Within a switch the
    // old window closes before the new one is shown.
    EXPECT_EQ(host.log, (Log{"show Form3", "close Form3", "show Form1", "close Form1", "show Frmblocks",
                             "close Frmblocks", "show Form1", "close Form1", "end"}));
}

TEST_F(NavigationTest, EachWayOutOfTheLauncher)
{
    struct Case {
        const char* name;
        void (*act)(Navigation&);
        Screen screen;
        Log log;
    };
    // The last row calls launcherClosed() as if the player had closed the window. No "close Form3"
    // is logged, since the navigation must not close a window that is already gone.
    const Case cases[] = {
        {"Blocks", [](Navigation& n) { n.Command1_Click(1); }, Screen::Blocks,
         {"show Form3", "close Form3", "show Frmblocks"}},
        {"Exit", [](Navigation& n) { n.Command2_Click(); }, Screen::Ended, {"show Form3", "close Form3", "end"}},
        {"closed otherwise", [](Navigation& n) { n.launcherClosed(); }, Screen::Ended, {"show Form3", "end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These three hide the fixture's members, so each case begins with default settings, an
        // empty log and a navigation not yet started.
        GameSettings settings;
        RecordingHost host(settings);
        Navigation navigation(settings, host);
        host.navigation = &navigation;
        navigation.start();
        c.act(navigation);
        EXPECT_EQ(navigation.screen(), c.screen);
        EXPECT_EQ(host.log, c.log);
    }
}

TEST_F(NavigationTest, ClosingTheGameWindowEndsTheProgram)
{
    navigation.start();
    navigation.Command1_Click(1);
    host.log.clear();
    // Stands for the player closing the window; the navigation answers with the end alone and does
    // not ask the host for another close.
    navigation.gameClosed();
    EXPECT_EQ(navigation.screen(), Screen::Ended);
    EXPECT_EQ(host.log, Log{"end"});
}

TEST_F(NavigationTest, LateEventsOfAWindowAlreadyGoneAreIgnored)
{
    navigation.start();
    navigation.Command1_Click(0);
    // A double click on the launcher button, the second arriving after the launcher closed.
    navigation.Command1_Click(0);
    navigation.Command1_Click(1);
    navigation.Command2_Click();
    navigation.launcherClosed();
    EXPECT_EQ(navigation.screen(), Screen::VuzEzer);
    navigation.exitGame();
    // Menu commands queued behind "Exit" do nothing more.
    navigation.switchGame();
    navigation.exitGame();
    navigation.gameClosed();
    // Even start() does nothing once the program has ended, so the launcher does not come back.
    navigation.start();
    EXPECT_EQ(host.log, (Log{"show Form3", "close Form3", "show Form1", "close Form1", "end"}));
}

TEST_F(NavigationTest, SwitchStopsVuzEzersMusicKeepsSettingsAndEntersNoScore)
{
    navigation.start();
    navigation.Command1_Click(0);
    settings.colorCount = 6;
    settings.soundOn = false;
    // A game well under way, with points that would rank.
    host.ride->Ridescore = 4321;
    host.fakes.audio.midiLog.clear();

    navigation.switchGame();
    // The Close comes from unloading the game. The log belongs to the host's fakes, not to the
    // game, so it can still be read after the game is destroyed.
    EXPECT_EQ(host.fakes.audio.midiLog, Log{"Close"});
    navigation.switchGame();
    EXPECT_EQ(settings.colorCount, 6);
    EXPECT_FALSE(settings.soundOn);
    // Switching back created a new game, while the colour count and sound switch above live in the
    // shared settings and stayed.
    EXPECT_EQ(host.ride->Ridescore, 0);
    navigation.exitGame();

    EXPECT_TRUE(host.fakes.files.files.empty()) << "a left game reached the high-score file";
    EXPECT_TRUE(host.fakes.dialogs.asked.empty());
}

TEST_F(NavigationTest, EveryRunStartsWithVuzEzersMusicAndSoundOnAlsoStraightIntoAGame)
{
    for (const bool launcher : {true, false}) {
        settings.musicOn = false;
        settings.soundOn = false;
        // A second navigation on the fixture's host. The host still reports to the fixture's own
        // one, which does not matter here because no window is closed.
        Navigation navigation(settings, host);
        launcher ? navigation.start() : navigation.startGame(Screen::Blocks);
        EXPECT_EQ(navigation.screen(), launcher ? Screen::Launcher : Screen::Blocks);
        EXPECT_TRUE(settings.musicOn);
        EXPECT_TRUE(settings.soundOn);
    }
    // The log covers both rounds: going straight into a game shows no launcher first.
    EXPECT_EQ(host.log, (Log{"show Form3", "show Frmblocks"}));
}

TEST(HelpPage, PathIsTheProgramFolderAndThePageName)
{
    FakeFiles files;
    FakeDocuments documents;
    openHelpPage(files, documents, RideHelpPage);
    openHelpPage(files, documents, BlocksHelpPage);
    EXPECT_EQ(documents.opened, (Log{"/prismvale/prismval.htm", "/prismvale/prismvalb.htm"}));
}

TEST(AboutText, FourLinesTheFirstEmpty)
{
    std::vector<std::string> lines;
    std::string_view rest = AboutText;
    for (;;) {
        const auto end = rest.find("\r\n");
        // When no line break is left, end is npos and substr() takes the whole rest. The line must
        // be added before the loop is left, or the last one would be lost.
        lines.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 2);
    }
    EXPECT_EQ(lines, (Log{"", "Although this software is tested throughly there still might be some bugs", "",
                          "caused by using this software."}));
}

}  // namespace
