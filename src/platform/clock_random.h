// Random numbers for the games: a Mersenne Twister reseeded from the clock.
#pragma once

#include "platform/services.h"

#include <random>

namespace prismvale {

class ClockRandom final : public Random {
public:
    void reseed() override;
    double next() override;

private:
    std::mt19937_64 engine_{std::random_device{}()};
};

}  // namespace prismvale
