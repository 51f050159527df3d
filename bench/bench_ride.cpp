// Speed of the Vuz Ezer rules: a new game.
#include "fakes.h"
#include "game/ride/ride_game.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace prismvale;

/* Uniform numbers from a fixed seed, so every run deals the same boards. */
class SeededRandom final : public Random {
public:
    void reseed() override {}
    double next() override { return distribution_(engine_); }

private:
    std::mt19937_64 engine_{20261216};
    std::uniform_real_distribution<double> distribution_{0.0, 1.0};
};

void RideInit(benchmark::State& state)
{
    GameSettings settings;
    testing::FakeServices fakes;
    SeededRandom random;
    Services services = fakes.services();
    Services seeded{services.pictures, services.files, services.audio, services.dialogs, random,
                    services.documents, services.process};
    ride::RideGame game(settings, seeded);
    for (auto _ : state) {
        game.init();
        benchmark::DoNotOptimize(game.board);
    }
}
BENCHMARK(RideInit);

}  // namespace

BENCHMARK_MAIN();
