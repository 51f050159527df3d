// A window timer kept in step with the rules' wanted state, and held through a pause with the time it had left.
#pragma once

#include "platform/services.h"

#include <optional>

namespace prismvale {

/* A real timer of a window, as the toolkit runs it: once started it ticks every `interval` ms
   until it is stopped. */
class RealTimer {
public:
    virtual ~RealTimer() = default;
    virtual bool isActive() const = 0;
    /* Milliseconds between the ticks of the countdown that runs now. */
    virtual int interval() const = 0;
    /* Milliseconds until the next tick of the running timer. */
    virtual int remainingTime() const = 0;
    /* Starts the countdown afresh: the first tick `interval` ms from now, then one every `interval` ms. */
    virtual void start(int interval) = 0;
    virtual void stop() = 0;
};

/* Keeps a real timer in step with the wanted state the rules keep for it. A start of the rules
   (a stopped timer enabled again, also when it was stopped and started within one handler)
   restarts the countdown; enabling a running timer does not. */
class TimerFollower {
public:
    /* When a new interval of a running timer takes effect. */
    enum class NewInterval {
        AtOnce,     /* the countdown restarts with it */
        AtNextTick, /* the running countdown is kept; the tick takes up the new interval */
    };

    explicit TimerFollower(RealTimer& timer, NewInterval rule = NewInterval::AtOnce) : timer_(timer), rule_(rule) {}

    /* After a handler of the rules: brings the timer in step with `wanted`. While paused only the
       held countdown changes. */
    void follow(const TimerState& wanted);
    /* At a tick of the timer, before its handler runs: a countdown that ran with another interval
       (a new one taken up at this tick, or the rest of a countdown held through a pause) goes on
       with the wanted interval. */
    void tick();
    /* Holds the timer with the time its countdown had left. */
    void pause();
    /* Lets the held countdown run out from where it was held; the ticks after it come every interval. */
    void resume();
    bool paused() const { return paused_; }
    /* While paused: the time the held countdown has left, or nothing when the timer is stopped. */
    std::optional<int> held() const { return held_; }

private:
    RealTimer& timer_;
    NewInterval rule_;
    int interval_ = 0;       /* the wanted interval last followed */
    unsigned starts_ = 0;    /* the wanted starts last followed */
    bool paused_ = false;
    std::optional<int> held_; /* while paused: what the countdown has left */
};

}  // namespace prismvale
