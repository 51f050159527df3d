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

TEST(TimerFollower, AStartOfTheRulesRestartsTheCountdownAndEnablingARunningTimerDoesNot)
{
    FakeClock clock;
    FollowedTimer t(clock);
    TimerState wanted{300, false};
    wanted.start();
    t.follower.follow(wanted);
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
        TimerState wanted{350, false};
        wanted.start();
        t.follower.follow(wanted);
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
    /* Runs one handler, then brings the timers in step, as the window does. */
    void handle(const std::function<void()>& handler)
    {
        handler();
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
        blocks::Cells board{};
        for (int c = 3; c < 8; ++c)
            setColumn(board, c, c % 2 ? ".....14444....." : ".....54444.....");
        setColumn(board, 0, ".....1234567...");
        setColumn(board, 1, ".....2334567...");
        setColumn(board, 2, ".....3224567...");
        setPlayline(board, "22244444");
        setBoard(board);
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

}  // namespace
}  // namespace prismvale
