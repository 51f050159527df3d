// High-score tables: decoding a full and a damaged file, and a whole game-end entry on a real disk.
#include "bench_main.h"
#include "fakes.h"
#include "scores/score_entry.h"
#include "platform/disk_files.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sys/resource.h>

namespace {

using namespace prismvale;
using namespace prismvale::scores;

ScoreTable fullTable()
{
    ScoreTable table;
    for (int i = 0; i < TableSize; ++i)
        table.entries[static_cast<std::size_t>(i)] = {"PLAYER....", static_cast<std::int16_t>(1000 - i)};
    return table;
}

void BM_DecodeFullTable(benchmark::State& state)
{
    const auto bytes = encodeTable(fullTable());
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeTable(bytes));
}
BENCHMARK(BM_DecodeFullTable);

// A damaged file: 64 KiB whose length fields all claim nearly the whole rest.
void BM_DecodeHugeLengthFields(benchmark::State& state)
{
    std::vector<std::uint8_t> bytes(65536, 0xFE);
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeTable(bytes));
}
BENCHMARK(BM_DecodeHugeLengthFields);

// From the game end to the play-again question: read, name box, write, list. The file holds a full
// table followed by nothing (210 bytes) or by 200 MiB of zeros: both must take the same time, and
// the peak memory (max_rss_kib) must not follow the file.
void BM_EntryOnDisk(benchmark::State& state)
{
    const auto folder = std::filesystem::temp_directory_path() / ("prismvale-bench-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    DiskFiles disk(folder.string());
    prismvale::testing::FakeServices fakes;
    Services services{fakes.pictures, disk, fakes.audio, fakes.dialogs, fakes.random, fakes.documents, fakes.process};
    prismvale::testing::FakeScoreLists lists(fakes.dialogs);
    const auto before = encodeTable(fullTable());
    const auto size = static_cast<std::uintmax_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(folder / "highscore.dat", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(before.data()), static_cast<std::streamsize>(before.size()));
        std::filesystem::resize_file(folder / "highscore.dat", size);
        fakes.dialogs.inputAnswers = {"bench"};
        fakes.dialogs.yesNoAnswers = {true};
        fakes.dialogs.asked.clear();
        lists.shown.clear();
        state.ResumeTiming();
        AddToScoreFile(5000, services, lists, [] {});
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_kib"] = static_cast<double>(usage.ru_maxrss);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_EntryOnDisk)->Arg(210)->Arg(200 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace

PRISMVALE_BENCHMARK_MAIN()
