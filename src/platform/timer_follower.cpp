// A window timer kept in step with the rules' wanted state, and held through a pause with the time it had left.
#include "platform/timer_follower.h"

#include <algorithm>

namespace prismvale {

void TimerFollower::follow(const TimerState& wanted)
{
    // A start since the last handler means a fresh countdown, even when the timer never stopped
    // running in between: the rules stopped it and started it again.
    const bool restart = wanted.enabled
        && (wanted.starts != starts_ || (rule_ == NewInterval::AtOnce && wanted.interval != interval_));
    interval_ = wanted.interval;
    starts_ = wanted.starts;
    if (paused_) {
        if (!wanted.enabled)
            held_.reset();
        else if (restart || !held_)
            held_ = wanted.interval;
        return;
    }
    if (!wanted.enabled)
        timer_.stop();
    else if (restart || !timer_.isActive())
        timer_.start(wanted.interval);
}

void TimerFollower::tick()
{
    if (!paused_ && timer_.isActive() && timer_.interval() != interval_)
        timer_.start(interval_);
}

void TimerFollower::pause()
{
    if (paused_)
        return;
    paused_ = true;
    held_.reset();
    if (timer_.isActive())
        held_ = std::max(timer_.remainingTime(), 0);
    timer_.stop();
}

void TimerFollower::resume()
{
    if (!paused_)
        return;
    paused_ = false;
    if (held_)
        timer_.start(*held_);
    held_.reset();
}

}  // namespace prismvale
