// Speed of the Vuz Ezer rules: a new game, and one whole move on a full and on a late-game board.
#include "bench_main.h"
#include "fakes.h"
#include "game/ride/ride_game.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace {

using namespace prismvale;

/* Uniform numbers from a fixed seed, so every run deals the same boards. */
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed = 20261216) : engine_(seed) {}
    void reseed() override {}
    double next() override { return distribution_(engine_); }

private:
    std::mt19937_64 engine_;
    std::uniform_real_distribution<double> distribution_{0.0, 1.0};
};

/* The rules of one window over fakes, with a seeded random service; sound and music off. */
struct Rules {
    explicit Rules(std::uint64_t seed) : random(seed) {}
    GameSettings settings;
    prismvale::testing::FakeServices fakes;
    SeededRandom random;
    Services services{fakes.pictures, fakes.files, fakes.audio, fakes.dialogs, random, fakes.documents, fakes.process};
    ride::RideGame game{settings, services};
};

void RideInit(benchmark::State& state)
{
    Rules rules(20261216);
    for (auto _ : state) {
        rules.game.init();
        benchmark::DoNotOptimize(rules.game.board);
    }
}
BENCHMARK(RideInit);

/* A board at rest and a click on it that removes a group and leaves the game going. */
struct Position {
    ride::Board board;
    ride::CellViews views;
    std::int16_t columnLimit = 24;
    int click = 0;
};

/* Cells of the board that belong to a group: present, with a present neighbour of their colour. */
std::vector<int> groupCells(const ride::Board& board)
{
    std::vector<int> cells;
    auto same = [&](int i, int n) { return board.present[n] && board.Ridecells[n] == board.Ridecells[i]; };
    for (int i = 0; i < ride::CellCount; ++i) {
        const int column = i % ride::BoardColumns;
        if (board.present[i]
            && ((column < ride::BoardColumns - 1 && same(i, i + 1)) || (column > 0 && same(i, i - 1))
                || (i < ride::CellCount - ride::BoardColumns && same(i, i + ride::BoardColumns))
                || (i >= ride::BoardColumns && same(i, i - ride::BoardColumns))))
            cells.push_back(i);
    }
    return cells;
}

/* True when clicking `k` leaves a move on the board. */
bool gameGoesOn(const ride::Board& board, std::int16_t columnLimit, int k)
{
    ride::Board after = board;
    ride::CellViews views{};
    ride::removeGroup(after, k);
    ride::collapse(after, columnLimit, views);
    return ride::endCheck(after) == ride::EndCheck::MoveExists;
}

/* A click on a group of `board` that leaves the game going, or -1. */
int pickClick(const ride::Board& board, std::int16_t columnLimit, std::mt19937& pick)
{
    std::vector<int> cells = groupCells(board);
    std::shuffle(cells.begin(), cells.end(), pick);
    for (int k : cells) {
        if (gameGoesOn(board, columnLimit, k))
            return k;
    }
    return -1;
}

/* Positions of random games: freshly dealt boards, or boards played by random clicks down to at
   most `cellsLeft` cells. */
std::vector<Position> positions(int count, int cellsLeft)
{
    std::vector<Position> found;
    std::mt19937 pick(7);
    for (std::uint64_t seed = 1; static_cast<int>(found.size()) < count; ++seed) {
        Rules rules(seed);
        ride::RideGame& game = rules.game;
        game.init();
        auto present = [&] { return std::count(game.board.present.begin(), game.board.present.end(), true); };
        int click = pickClick(game.board, game.Columnlimit, pick);
        while (click >= 0 && present() > cellsLeft) {
            game.Image1_Click(click);
            click = pickClick(game.board, game.Columnlimit, pick);
        }
        if (click >= 0)
            found.push_back({game.board, game.Image1, game.Columnlimit, click});
    }
    return found;
}

/* One whole move (snapshot, search, collapse, end check), timed move by move; the position is put
   back between moves outside the timing. Reports the median move besides the mean. */
void runMoves(benchmark::State& state, const std::vector<Position>& boards)
{
    Rules rules(1);
    ride::RideGame& game = rules.game;
    game.init();
    std::vector<double> times;
    std::size_t next = 0;
    for (auto _ : state) {
        const Position& position = boards[next++ % boards.size()];
        game.board = position.board;
        game.Image1 = position.views;
        game.Columnlimit = position.columnLimit;
        const auto start = std::chrono::steady_clock::now();
        game.Image1_Click(position.click);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(game.board);
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds);
    }
    if (!times.empty()) {
        std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
        state.counters["median_us"] = times[times.size() / 2] * 1e6;
    }
}

double averageRemoved(const std::vector<Position>& boards)
{
    double removed = 0;
    for (const Position& position : boards) {
        ride::Board copy = position.board;
        removed += ride::removeGroup(copy, position.click).count;
    }
    return removed / static_cast<double>(boards.size());
}

void RideMoveFullBoard(benchmark::State& state)
{
    static const std::vector<Position> boards = positions(256, ride::CellCount);
    runMoves(state, boards);
    state.counters["removed_avg"] = averageRemoved(boards);
}
BENCHMARK(RideMoveFullBoard)->UseManualTime()->Unit(benchmark::kMicrosecond);

void RideMoveLateGame(benchmark::State& state)
{
    static const std::vector<Position> boards = positions(256, 200);
    runMoves(state, boards);
    state.counters["removed_avg"] = averageRemoved(boards);
}
BENCHMARK(RideMoveLateGame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

PRISMVALE_BENCHMARK_MAIN()
