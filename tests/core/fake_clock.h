// A clock of its own for the window timers: real timers made of numbers, ticking in time order as
// the test lets time pass, and sounds that take their time.
#pragma once

#include "platform/services.h"
#include "platform/timer_follower.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace prismvale::testing {

class FakeClock;

/* A real timer on a FakeClock: after a start it ticks every interval, counted from its last start
   or from the time its last tick was due, as a toolkit's timer does. */
class FakeTimer final : public RealTimer {
public:
    FakeTimer(FakeClock& clock, std::function<void()> onTick);
    bool isActive() const override { return active_; }
    int interval() const override { return interval_; }
    int remainingTime() const override;
    void start(int interval) override;
    void stop() override { active_ = false; }

    int due() const { return due_; }
    std::vector<int> ticks; /* when each tick came */

private:
    friend class FakeClock;
    FakeClock& clock_;
    std::function<void()> onTick_;
    bool active_ = false;
    int interval_ = 0;
    int due_ = 0;
};

/* Milliseconds since the test began. A tick's handler may let time pass (a sound playing); the
   ticks due meanwhile come after it, in order. */
class FakeClock {
public:
    int now = 0;

    /* A timer that runs `onTick` at each of its ticks. */
    FakeTimer& makeTimer(std::function<void()> onTick)
    {
        timers_.push_back(std::make_unique<FakeTimer>(*this, std::move(onTick)));
        return *timers_.back();
    }
    /* Lets time pass up to `until`, running every tick due by then in time order. */
    void runUntil(int until)
    {
        for (;;) {
            FakeTimer* next = nullptr;
            for (const auto& timer : timers_)
                if (timer->active_ && timer->due_ <= until && (next == nullptr || timer->due_ < next->due_))
                    next = timer.get();
            if (next == nullptr)
                break;
            now = std::max(now, next->due_);
            next->ticks.push_back(now);
            next->due_ += next->interval_;
            next->onTick_();
        }
        now = std::max(now, until);
    }
    void runFor(int ms) { runUntil(now + ms); }

private:
    std::vector<std::unique_ptr<FakeTimer>> timers_;
};

inline FakeTimer::FakeTimer(FakeClock& clock, std::function<void()> onTick) : clock_(clock), onTick_(std::move(onTick)) {}

inline int FakeTimer::remainingTime() const
{
    return active_ ? std::max(due_ - clock_.now, 0) : -1;
}

inline void FakeTimer::start(int interval)
{
    active_ = true;
    interval_ = interval;
    due_ = clock_.now + interval;
}

/* Sound output whose waves take as long as `lengths` says (0 for the others) on `clock`; records
   them like FakeAudio and hands out that fake's MIDI players. */
class TimedAudio final : public Audio {
public:
    TimedAudio(FakeClock& clock, Audio& players) : clock_(clock), players_(players) {}
    void playSync(const std::string& path) override
    {
        sounds.push_back(path);
        const auto length = lengths.find(path);
        if (length != lengths.end())
            clock_.now += length->second;
    }
    std::unique_ptr<MidiPlayer> createMidiPlayer() override { return players_.createMidiPlayer(); }

    std::map<std::string, int> lengths; /* ms of each wave by its path */
    std::vector<std::string> sounds;

private:
    FakeClock& clock_;
    Audio& players_;
};

}  // namespace prismvale::testing
