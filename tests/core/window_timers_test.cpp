// The window timers on a clock of their own: a start of the rules restarts the countdown, the growth
// interval changes at the next tick, and a Blocks chain keeps its pace whatever its sound takes.
#include "blocks_fixtures.h"
#include "fake_clock.h"
#include "fakes.h"
#include "game/blocks/blocks_game.h"
#include "platform/timer_follower.h"

#include <gtest/gtest.h>

#include <functional>

namespace prismvale {
namespace {

using blocks::fixtures::chainBoard;
using testing::FakeClock;
using testing::FakeTimer;
using NewInterval = TimerFollower::NewInterval;

/* One timer of a window on the fake clock, followed as the window follows it after each handler. */
struct FollowedTimer {
    explicit FollowedTimer(FakeClock& clock, NewInterval rule = NewInterval::AtOnce, std::function<void()> handler = {})
        : timer(clock.makeTimer([this, handler = std::move(handler)] {
              follower.tick();
              if (handler)
                  handler();
          })),
          follower(timer, rule)
    {
    }
    FakeTimer& timer;
    TimerFollower follower;
};

/* A timer the rules started with `interval`, brought in step; returns its wanted state. */
TimerState startFollowed(FollowedTimer& t, int interval)
{
    TimerState wanted{interval, false};
    wanted.start();
    t.follower.follow(wanted);
    return wanted;
}

TEST(TimerFollower, AStartOfTheRulesRestartsTheCountdownAndEnablingARunningTimerDoesNot)
{
    FakeClock clock;
    FollowedTimer t(clock);
    TimerState wanted = startFollowed(t, 300);
    clock.runUntil(200);

    // Started again while it runs: nothing changes.
    wanted.start();
    t.follower.follow(wanted);
    clock.runUntil(320);
    EXPECT_EQ(t.timer.ticks, std::vector<int>{300});

    // Stopped and started within one handler at 320: the next tick is a whole interval later.
    wanted.stop();
    wanted.start();
    t.follower.follow(wanted);
    clock.runUntil(1000);
    EXPECT_EQ(t.timer.ticks, (std::vector<int>{300, 620, 920}));

    // Stopped: no tick, whatever was due.
    wanted.stop();
    t.follower.follow(wanted);
    clock.runUntil(3000);
    EXPECT_EQ(t.timer.ticks.size(), 3u);
    EXPECT_FALSE(t.timer.isActive());
}

TEST(TimerFollower, ANewIntervalRestartsAtOnceOrIsTakenUpByTheNextTick)
{
    struct Case {
        NewInterval rule;
        std::vector<int> ticks;
    };
    // 350 ms from 0; at 500 the interval becomes 50 (the tick due at 700 then comes at 550 or stays).
    const Case cases[] = {
        {NewInterval::AtOnce, {350, 550, 600, 650}},
        {NewInterval::AtNextTick, {350, 700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        FakeClock clock;
        FollowedTimer t(clock, c.rule);
        TimerState wanted = startFollowed(t, 350);
        clock.runUntil(500);
        wanted.interval = 50;
        t.follower.follow(wanted);
        // The same interval assigned again never restarts it.
        clock.runUntil(520);
        t.follower.follow(wanted);
        clock.runUntil(c.rule == NewInterval::AtOnce ? 650 : 700);
        EXPECT_EQ(t.timer.ticks, c.ticks);
        // From the tick that took it up, every 50 ms.
        if (c.rule == NewInterval::AtNextTick) {
            clock.runUntil(800);
            EXPECT_EQ(t.timer.ticks, (std::vector<int>{350, 700, 750, 800}));
        }
    }
}

/* A Blocks window on the fake clock: its three timers follow the rules after every handler. */
class BlocksOnClock : public ::testing::Test {
protected:
    /* Runs one handler, then brings the timers in step, as the window does: they follow the rules,
       and are held while the game is paused. */
    void handle(const std::function<void()>& handler)
    {
        handler();
        for (FollowedTimer* t : {&timer1, &timer2, &timer4}) {
            if (game.Paused)
                t->follower.pause();
            else
                t->follower.resume();
        }
        timer1.follower.follow(game.Timer1);
        timer2.follower.follow(game.Timer2);
        timer4.follower.follow(game.Timer4);
    }
    void setBoard(const blocks::Cells& board)
    {
        game.cells = board;
        for (int i = 0; i < blocks::CellCount; ++i) {
            const int code = board[static_cast<std::size_t>(i)];
            game.Image1[static_cast<std::size_t>(i)] = code == 0 ? NoPicture : fakes.pictures.load(blocks::pictureFile(code));
        }
        blocks::freeCells(game.cells, game.List2);
    }

    FakeClock clock;
    testing::FakeServices fakes;
    testing::TimedAudio audio{clock, fakes.audio};
    GameSettings settings;
    testing::FakeScoreLists lists{fakes.dialogs};
    blocks::BlocksGame game{settings,
                            Services{fakes.pictures, fakes.files, audio, fakes.dialogs, fakes.random, fakes.documents,
                                     fakes.process},
                            lists};
    FollowedTimer timer1{clock, NewInterval::AtOnce, [this] { handle([this] { game.Timer1_Timer(); }); }};
    FollowedTimer timer2{clock, NewInterval::AtNextTick, [this] { handle([this] { game.Timer2_Timer(); }); }};
    FollowedTimer timer4{clock, NewInterval::AtOnce, [this] { handle([this] { game.Timer4_Timer(); }); }};
};

TEST_F(BlocksOnClock, AChainKeeps300msBetweenTheCheckAndTheNextRemovalWhateverTheRemovalSoundTakes)
{
    using namespace blocks::fixtures;
    for (const int soundLength : {0, 280}) {
        SCOPED_TRACE(soundLength);
        audio.lengths = {{"/prismvale/One4.wav", soundLength}};
        handle([this] { game.Form_Load(); });
        setBoard(chainBoard());
        const int check = clock.now;
        timer1.timer.ticks.clear();
        audio.sounds.clear();

        // The first check finds the lines; the removal step's own check finds 4-4-4-4-4 again.
        handle([this] { game.Control(); });
        clock.runFor(2000);
        ASSERT_EQ(audio.sounds.size(), 2u);
        ASSERT_EQ(timer1.timer.ticks.size(), 2u);
        EXPECT_EQ(timer1.timer.ticks[0], check + 300);
        EXPECT_EQ(timer1.timer.ticks[1], check + 300 + soundLength + 300)
            << "the second removal comes 300 ms after the check that found it, at the end of the first step";
        EXPECT_EQ(playlineOf(game.cells).substr(3), "15151") << "both lines removed";
    }
}

TEST(TimerFollower, APauseHoldsTheCountdownWithWhatItHadLeft)
{
    FakeClock clock;
    FollowedTimer t(clock);
    TimerState wanted = startFollowed(t, 300);
    clock.runUntil(1000); // ticks at 300, 600, 900
    t.follower.pause();
    EXPECT_EQ(t.follower.held(), 200);
    t.follower.follow(wanted); // a handler while paused that leaves the timer as it is
    clock.runUntil(5000);
    EXPECT_EQ(t.timer.ticks, (std::vector<int>{300, 600, 900})) << "no tick while paused";
    t.follower.resume();
    clock.runUntil(5900);
    EXPECT_EQ(t.timer.ticks, (std::vector<int>{300, 600, 900, 5200, 5500, 5800}));

    // Started anew while paused: a whole interval once it goes on. Stopped while paused: nothing.
    t.follower.pause();
    wanted.stop();
    wanted.start();
    t.follower.follow(wanted);
    EXPECT_EQ(t.follower.held(), 300);
    wanted.stop();
    t.follower.follow(wanted);
    EXPECT_EQ(t.follower.held(), std::nullopt);
    t.follower.resume();
    clock.runUntil(9000);
    EXPECT_EQ(t.timer.ticks.size(), 6u);
}

TEST_F(BlocksOnClock, APauseHoldsTheThreeTimersAndARemovalStillComes300msAfterItsCheckInPlayTime)
{
    handle([this] { game.Form_Load(); }); // Timer4 from 0
    setBoard(chainBoard());
    clock.runUntil(1000);
    handle([this] { game.Control(); });
    clock.runUntil(1300); // the first removal: the growth starts, the chain's check starts Timer1 again
    ASSERT_EQ(timer1.timer.ticks, std::vector<int>{1300});
    ASSERT_TRUE(game.Busy);

    clock.runUntil(1450);
    fakes.audio.midiLog.clear();
    handle([this] { game.Picture1_KeyDown(blocks::KeyP); });
    EXPECT_TRUE(game.Paused);
    EXPECT_EQ(timer1.follower.held(), 150);
    EXPECT_EQ(timer2.follower.held(), 200);
    EXPECT_EQ(timer4.follower.held(), 1050);
    const std::int16_t musicTicks = settings.musicTicks;
    clock.runUntil(9000);
    EXPECT_EQ(timer1.timer.ticks.size(), 1u);
    EXPECT_TRUE(timer2.timer.ticks.empty());
    EXPECT_TRUE(timer4.timer.ticks.empty());
    EXPECT_EQ(settings.musicTicks, musicTicks);

    handle([this] { game.Picture1_KeyDown(blocks::KeyPause); });
    EXPECT_FALSE(game.Paused);
    clock.runUntil(11000);
    EXPECT_EQ(timer1.timer.ticks, (std::vector<int>{1300, 9150})) << "300 ms after the chain's check, in play";
    EXPECT_EQ(timer2.timer.ticks, (std::vector<int>{9200, 9550, 9900, 10250, 10600, 10950}));
    EXPECT_EQ(timer4.timer.ticks, std::vector<int>{10050});
    EXPECT_EQ(fakes.audio.midiLog, (std::vector<std::string>{"Pause", "Resume"}));
}

TEST_F(BlocksOnClock, WhilePausedNoKeyMovesAnythingAndPOrAClickOnTheBoardGoesOn)
{
    handle([this] { game.Form_Load(); });
    game.Playcolumn = 3;
    game.Image2Left = blocks::selectorLeft(3);
    handle([this] { game.Picture1_KeyDown(blocks::KeyPause); });
    ASSERT_TRUE(game.Paused);
    const blocks::Cells before = game.cells;
    for (const int key : {blocks::KeyLeft, blocks::KeyRight, blocks::KeyUp, blocks::KeyDown, blocks::KeySpace, 65}) {
        SCOPED_TRACE(key);
        handle([this, key] { game.Picture1_KeyDown(key); });
        EXPECT_TRUE(game.Paused);
        EXPECT_EQ(game.Playcolumn, 3);
        EXPECT_EQ(game.Image2Left, blocks::selectorLeft(3));
        EXPECT_EQ(game.cells, before);
    }
    EXPECT_TRUE(audio.sounds.empty());

    handle([this] { game.Picture1_MouseDown(); });
    EXPECT_FALSE(game.Paused);
    handle([this] { game.Picture1_KeyDown(blocks::KeyLeft); });
    EXPECT_EQ(game.Playcolumn, 2);
    handle([this] { game.Picture1_KeyDown(blocks::KeyP); });
    handle([this] { game.Picture1_KeyDown(blocks::KeyP); });
    EXPECT_FALSE(game.Paused);
}

TEST_F(BlocksOnClock, TheMusicIsHeldWhilePausedAndANewGameGoesOnUnpaused)
{
    handle([this] { game.Form_Load(); });
    fakes.audio.midiLog.clear();
    handle([this] { game.pauseGame(); });
    // "OK" of the options panel restarts the tune: held at once.
    handle([this] { game.Command2_Click(); });
    EXPECT_EQ(fakes.audio.midiLog, (std::vector<std::string>{"Pause", "Close", "Open", "Play", "Pause"}));
    fakes.audio.midiLog.clear();
    handle([this] { game.Command1_Click(); });
    EXPECT_FALSE(game.Paused);
    EXPECT_EQ(fakes.audio.midiLog, (std::vector<std::string>{"Resume", "Close", "Open", "Play"}));
    EXPECT_TRUE(timer4.timer.isActive());
}

}  // namespace
}  // namespace prismvale
