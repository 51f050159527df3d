// Speed of the Blocks rules with quiet services: one key move with its match check, one removal
// step, one growth tick.
#include "bench_main.h"
#include "game/blocks/blocks_game.h"
#include "media/silent_audio.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace prismvale;
using namespace prismvale::blocks;

/* Picture ids by file name length, without a disk. */
class QuickPictures final : public Pictures {
public:
    PictureId load(std::string_view name) override { return static_cast<PictureId>(name.size()); }
};

/* A fast generator spread over [0, 1). */
class QuickRandom final : public Random {
public:
    void reseed() override {}
    double next() override
    {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state_ >> 11) / 9007199254740992.0;
    }

private:
    std::uint64_t state_ = 7;
};

class NoFiles final : public ProgramFiles {
public:
    std::string dataFolder() const override { return "/prismvale"; }
    std::string scoreFolder() const override { return "/prismvale"; }
    FileResult readBinary(std::string_view, const BytesWanted&, std::vector<std::uint8_t>&) override
    {
        return {FileFailure::CannotRead, "no files"};
    }
    FileResult writeBinary(std::string_view, std::span<const std::uint8_t>) override
    {
        return {FileFailure::CannotWrite, "no files"};
    }
};

class NoDialogs final : public Dialogs {
public:
    bool askYesNo(const std::string&, const std::string&) override { return true; }
    void message(const std::string&, const std::string&) override {}
    std::string inputBox(const std::string&, const std::string&) override { return {}; }
    Rgb pickColour(Rgb current) override { return current; }
};

class NoDocuments final : public Documents {
public:
    void open(const std::string&) override {}
};

class NoProcess final : public Process {
public:
    [[noreturn]] void endProgram() override { std::abort(); }
    [[noreturn]] void fatalError(const std::string&) override { std::abort(); }
};

class NoLists final : public scores::ScoreLists {
public:
    void showScoreform(const scores::ListLines&, const std::function<void()>&) override {}
    void showScFrmb(const scores::ListLines&, const std::function<void()>&) override {}
};

struct Quiet {
    QuickPictures pictures;
    NoFiles files;
    media::SilentAudio audio;
    NoDialogs dialogs;
    QuickRandom random;
    NoDocuments documents;
    NoProcess process;
    NoLists lists;
    GameSettings settings;
    BlocksGame game{settings, Services{pictures, files, audio, dialogs, random, documents, process}, lists};

    Quiet()
    {
        game.Form_Load();
        settings.soundOnB = false;
    }
};

/* A board with a free top and bottom row whose Playline holds no line and cannot get one by a push
   of column 3: the colours of the column differ from their Playline neighbours. */
Cells quietBoard()
{
    Cells cells{};
    for (int i = 8; i < 112; ++i)
        cells[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(1 + (i % 8 + 2 * (i / 8)) % 7);
    return cells;
}

/* Up and Down in turn on column 3: the push and the match check that follows it. */
void BlocksKeyMove(benchmark::State& state)
{
    Quiet q;
    q.game.cells = quietBoard();
    q.game.Playcolumn = 3;
    bool up = true;
    for (auto _ : state) {
        q.game.Picture1_KeyDown(up ? KeyUp : KeyDown);
        up = !up;
        benchmark::DoNotOptimize(q.game.Busy);
    }
    if (q.game.Busy)
        state.SkipWithError("a move made a line");
}
BENCHMARK(BlocksKeyMove);

/* The removal of two lines (six cells) with the drop, the refill and the match check that follows;
   the board is put back before each step. */
void BlocksRemovalStep(benchmark::State& state)
{
    Quiet q;
    Cells board = quietBoard();
    for (int i = 56; i < 62; ++i)
        board[static_cast<std::size_t>(i)] = i < 59 ? 4 : 6;
    q.game.cells = board;
    q.game.Control();
    const CellList pending = q.game.List1;
    for (auto _ : state) {
        q.game.cells = board;
        q.game.List1 = pending;
        q.game.Busy = true;
        q.game.Timer1_Timer();
        benchmark::DoNotOptimize(q.game.cells);
    }
}
BENCHMARK(BlocksRemovalStep);

/* One growth tick on a half-full board; the board is put back before each tick. */
void BlocksGrowthTick(benchmark::State& state)
{
    Quiet q;
    Cells board{};
    for (int i = 24; i < 96; ++i)
        board[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(1 + (i % 8 + 2 * (i / 8)) % 7);
    CellList free;
    freeCells(board, free);
    for (auto _ : state) {
        q.game.cells = board;
        q.game.List2 = free;
        q.game.Timer2_Timer();
        benchmark::DoNotOptimize(q.game.cells);
    }
}
BENCHMARK(BlocksGrowthTick);

/* The match search alone on a Playline with two runs. */
void BlocksFindLines(benchmark::State& state)
{
    Cells cells = quietBoard();
    const std::int16_t playline[] = {2, 2, 2, 2, 5, 1, 1, 1};
    for (int c = 0; c < 8; ++c)
        cells[static_cast<std::size_t>(56 + c)] = playline[c];
    CellList List1;
    List1.reserve(CellCount);
    for (auto _ : state) {
        List1.clear();
        benchmark::DoNotOptimize(findLines(cells, List1));
    }
}
BENCHMARK(BlocksFindLines);

}  // namespace

PRISMVALE_BENCHMARK_MAIN()
