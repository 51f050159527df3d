// The music rules with a fake player: the tune's start and its failure, Vuz Ezer's music ticker,
// the music step of a new game, and the Blocks start that enables Timer4.
#include "fakes.h"
#include "game/ride/ride_game.h"
#include "media/music.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prismvale::media {
namespace {

using testing::FakeMidiPlayer;
using testing::FakeServices;
using Log = std::vector<std::string>;

// Judges the music code by the commands a fake player writes to a log, and by the music switch and
// tick counter left behind. A start that works logs Close, Open, Play; one that fails stops at the
// failing command, closes the player and turns the switch off. The RideMusic tests go through
// RideGame and call its Timer2 handler directly, while the others call the free functions with a
// player or audio of their own. The log keeps growing, so a test clears it after its setup and
// before the step it examines.
const Log Start = {"Close", "Open", "Play"};

class RideMusic : public ::testing::Test {
protected:
    RideMusic() { settings.musicOn = true; }

    // Calls the handler directly, so a wait of minutes in the game takes no time here.
    void tick(int times)
    {
        for (int i = 0; i < times; ++i)
            game.Timer2_Timer();
    }
    Log& log() { return fakes.audio.midiLog; }

    // settings and fakes must stay declared before game: members are built in this order and
    // destroyed in reverse, and game is built from both.
    GameSettings settings;
    FakeServices fakes;
    ride::RideGame game{settings, fakes.services()};
};

TEST_F(RideMusic, StartsTheTuneWithItsThreeOptionsOffOnTheSequencer)
{
    game.Playmusic();
    EXPECT_EQ(log(), Start);
    EXPECT_TRUE(settings.musicOn);

    // Each start is a full Close, Open, Play of the same file.
    game.Playmusic();
    EXPECT_EQ(log(), (Log{"Close", "Open", "Play", "Close", "Open", "Play"}));
}

TEST(MusicStart, OpensMid3OfTheProgramFolderWithEveryOptionOff)
{
    Log log;
    std::set<std::string> failing;
    FakeMidiPlayer player(log, failing);
    bool musicSwitch = true;

    EXPECT_TRUE(startMusic(player, "/games/prismvale", musicSwitch));

    EXPECT_EQ(player.lastDevice, "Sequencer");
    EXPECT_EQ(player.lastFile, "/games/prismvale/Mid3.mid");
    EXPECT_FALSE(player.lastOptions.notify);
    EXPECT_FALSE(player.lastOptions.wait);
    EXPECT_FALSE(player.lastOptions.shareable);
}

TEST_F(RideMusic, Timer2RestartsTheTuneAtThe81stTick)
{
    // init() itself starts the tune, so its commands are cleared before ticks are counted.
    game.init();
    log().clear();

    tick(80);
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(settings.musicTicks, 80);

    tick(1);
    EXPECT_EQ(log(), Start);
    EXPECT_EQ(settings.musicTicks, 0);

    // The next restart comes another 81 ticks (202.5 s) later.
    log().clear();
    tick(80);
    EXPECT_TRUE(log().empty());
    tick(1);
    EXPECT_EQ(log(), Start);
}

TEST_F(RideMusic, Timer2RestartsOnceTheSharedCounterReaches81OrMore)
{
    // The counter is shared with the Blocks ticker, which may have left it anywhere up to 84.
    struct Case {
        std::int16_t ticks;
        int ticksToRestart;
    };
    // The tick is added before the comparison: 79 needs two ticks to reach 81, 80 needs one, and
    // 84 becomes 85 and restarts at once. A test for exactly 81 would miss that last case. Where
    // one tick is enough, the first call below is tick(0) and does nothing.
    for (const Case& c : {Case{0, 81}, Case{79, 2}, Case{80, 1}, Case{84, 1}}) {
        SCOPED_TRACE(c.ticks);
        settings.musicTicks = c.ticks;
        log().clear();
        tick(c.ticksToRestart - 1);
        EXPECT_TRUE(log().empty());
        tick(1);
        EXPECT_EQ(log(), Start);
        EXPECT_EQ(settings.musicTicks, 0);
    }
}

TEST_F(RideMusic, Timer2CountsButStaysQuietWhileMusicIsOff)
{
    settings.musicOn = false;
    tick(81);
    EXPECT_EQ(settings.musicTicks, 0);
    tick(200);
    EXPECT_TRUE(log().empty());
    // The counter wraps with music off too: of the 200 ticks, 162 go into two full rounds of 81
    // and 38 remain.
    EXPECT_EQ(settings.musicTicks, 200 - 162);
}

TEST_F(RideMusic, AFailingCommandSkipsTheRestTurnsMusicOffAndCloses)
{
    struct Case {
        std::string failing;
        Log expected;
    };
    // The failing command is itself logged, followed by the closing Close. When Close is what
    // fails, it therefore appears twice, and Open is not reached.
    const std::vector<Case> cases = {
        {"Close", {"Close", "Close"}},
        {"Open", {"Close", "Open", "Close"}},
        {"Play", {"Close", "Open", "Play", "Close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        // The case before has turned the switch off, so it is set again to make the change
        // visible.
        settings.musicOn = true;
        log().clear();
        fakes.audio.failingCommands = {c.failing};

        game.Playmusic();

        EXPECT_EQ(log(), c.expected);
        EXPECT_FALSE(settings.musicOn);
        EXPECT_TRUE(fakes.dialogs.asked.empty()) << "nothing is shown";
    }
}

TEST_F(RideMusic, AfterAFailedStartTimer2LeavesTheTuneAloneUntilMusicIsOnAgain)
{
    // Set before init(), because that call makes the first attempt to start the tune.
    fakes.audio.failingCommands = {"Play"};
    game.init();
    EXPECT_FALSE(settings.musicOn);
    EXPECT_EQ(settings.musicTicks, 0);

    // The player works again, but nothing tries: the switch is off.
    fakes.audio.failingCommands.clear();
    log().clear();
    // Three full rounds, so three moments pass at which a restart would be due.
    tick(81 * 3);
    EXPECT_TRUE(log().empty());

    // Music switched on again (as the Options dialog does): the ticker restarts the tune.
    settings.musicOn = true;
    settings.musicTicks = 0;
    tick(81);
    EXPECT_EQ(log(), Start);
    EXPECT_TRUE(settings.musicOn);
}

TEST_F(RideMusic, AStartThatFailsAfterPlayReturnedTurnsMusicOffAtOnce)
{
    game.init();
    ASSERT_EQ(log(), Start);
    log().clear();

    // The test makes no call into the game here, so the switch can change only through the player
    // reporting its failure back.
    fakes.audio.failStartLate();

    EXPECT_FALSE(settings.musicOn);
    EXPECT_EQ(log(), Log{"Close"});
    EXPECT_TRUE(fakes.dialogs.asked.empty()) << "nothing is shown";
    // As after any failed start, the ticker leaves the tune alone.
    log().clear();
    tick(81 * 2);
    EXPECT_TRUE(log().empty());
}

TEST_F(RideMusic, ANewGameResetsTheCounterAndStartsTheTuneOnlyWhenMusicIsOn)
{
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn);
        settings.musicOn = musicOn;
        // Any value other than zero would do; it makes the reset visible.
        settings.musicTicks = 57;
        log().clear();

        game.Command1_Click();

        EXPECT_EQ(settings.musicTicks, 0);
        EXPECT_EQ(log(), musicOn ? Start : Log{});
        EXPECT_EQ(settings.musicOn, musicOn);
    }
}

TEST_F(RideMusic, ClosingTheWindowClosesThePlayer)
{
    game.Form_Load();
    log().clear();
    game.Form_Unload();
    EXPECT_EQ(log(), Log{"Close"});
}

TEST(MusicBlocks, PlaymusicBEnablesTimer4OnlyWhenTheTuneStarted)
{
    struct Case {
        std::string failing;
        bool timerBefore;
        Log expected;
        bool musicOnBAfter;
        bool timerAfter;
    };
    // A start that works enables Timer4, and a failed one leaves it as it was: stopped in the
    // "Open" row, running in the "Play" and "Close" rows. So a failure does not stop a timer that
    // already runs.
    const std::vector<Case> cases = {
        {"", false, Start, true, true},
        {"", true, Start, true, true},
        {"Open", false, {"Close", "Open", "Close"}, false, false},
        {"Play", true, {"Close", "Open", "Play", "Close"}, false, true},
        {"Close", true, {"Close", "Close"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing + (c.timerBefore ? ", Timer4 running" : ", Timer4 stopped"));
        Log log;
        std::set<std::string> failing;
        // An empty name stands for a player on which nothing fails.
        if (!c.failing.empty())
            failing.insert(c.failing);
        FakeMidiPlayer player(log, failing);
        bool musicOnB = true;
        TimerState Timer4{2500, c.timerBefore};

        PlaymusicB(player, "/prismvale", musicOnB, Timer4);

        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(musicOnB, c.musicOnBAfter);
        EXPECT_EQ(Timer4.enabled, c.timerAfter);
        EXPECT_EQ(Timer4.interval, 2500);
        if (c.failing.empty()) {
            EXPECT_EQ(player.lastFile, "/prismvale/Mid3.mid");
        }
    }
}

TEST(SoundEffects, PlaysoundPlaysTheWaveOfTheProgramFolder)
{
    testing::FakeAudio audio;
    // The name comes with a leading backslash, which must end up as the forward slash of the
    // expected path.
    Playsound(audio, "/prismvale", "\\One1.wav");
    Playsound(audio, "/prismvale", "\\One4.wav");
    EXPECT_EQ(audio.sounds, (std::vector<std::string>{"/prismvale/One1.wav", "/prismvale/One4.wav"}));
}

}  // namespace
}  // namespace prismvale::media
