// Random numbers for the games: a Mersenne Twister reseeded from the clock.
#include "platform/clock_random.h"

#include <chrono>

namespace prismvale {

void ClockRandom::reseed()
{
    engine_.seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double ClockRandom::next()
{
    // 53 random bits: uniform in [0, 1), never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace prismvale
