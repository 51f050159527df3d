// Latency of a sound effect: from Playsound to the first sound in the output of SDL's disk driver.
#include "bench_main.h"
#include "media/media_files.h"
#include "media/music.h"
#include "media/sdl/sdl_audio.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace prismvale;
using Clock = std::chrono::steady_clock;

/* 50 ms of a tone that is loud from its first sample. */
std::vector<std::uint8_t> shortSound()
{
    std::vector<std::int16_t> samples;
    // 44100 / 20 gives 2205 frames, which is 50 ms. The cosine makes sample 0 equal 8000, far
    // above the threshold of 64 in soundArrived; a sine would start at 0.
    for (int i = 0; i < 44100 / 20; ++i)
        for (int channel = 0; channel < 2; ++channel)
            samples.push_back(static_cast<std::int16_t>(8000 * std::cos(2 * M_PI * 660.0 * i / 44100)));
    return media::makeWave(samples, 2, 44100);
}

/* Reads what the disk driver appends to its output file. */
class OutputTail {
public:
    explicit OutputTail(const fs::path& path) : path_(path) {}

    /* Skips everything written so far. */
    void skipToEnd() { offset_ = fs::exists(path_) ? fs::file_size(path_) : 0; }

    /* True when sound arrived since the last call. */
    bool soundArrived()
    {
        // Opened anew on each call, with offset_ carrying the position over. While the file does
        // not exist yet, nothing is read and the answer is false.
        std::ifstream in(path_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(offset_));
        std::vector<std::int16_t> samples(8192);
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
        // Whole samples only: 101 bytes give 50 samples and move offset_ by 100, so a half-written
        // sample is read again next time.
        const auto got = static_cast<std::size_t>(in.gcount()) / 2;
        offset_ += got * 2;
        return std::any_of(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(got),
                           [](std::int16_t s) { return std::abs(s) > 64; });
    }

private:
    fs::path path_;
    std::uintmax_t offset_ = 0;
};

/* A folder of its own, removed with everything in it however the benchmark ends. */
struct ScratchFolder {
    explicit ScratchFolder(fs::path where) : path(std::move(where)) { fs::create_directories(path); }
    ~ScratchFolder()
    {
        // With an error code remove_all reports failure without throwing; an exception leaving a
        // destructor would end the program.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path path;
};

void PlaysoundToFirstSample(benchmark::State& state)
{
    // Declared first, so it is destroyed last, after the audio object has gone. The process id
    // keeps simultaneous runs apart.
    const ScratchFolder scratch(fs::temp_directory_path() / ("prismvale-bench-audio-" + std::to_string(::getpid())));
    const fs::path& folder = scratch.path;
    const fs::path output = folder / "output.raw";
    {
        const auto wave = shortSound();
        std::ofstream(folder / "One1.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(wave.data()), static_cast<std::streamsize>(wave.size()));
    }
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    std::vector<double> latencies;
    {
        // Must come after the two setenv calls, because SDL reads them when it opens its audio
        // driver.
        media::SdlAudio audio(folder.string(), [](std::function<void()>) {});
        if (!audio.hasDevice()) {
            state.SkipWithError("SDL's disk driver did not open");
            return;
        }
        OutputTail tail(output);
        for (auto _ : state) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            // Before the clock starts, so output already written cannot end the wait.
            tail.skipToEnd();
            const auto start = Clock::now();
            // On its own thread, so polling goes on even while Playsound is still running.
            std::thread game([&] { media::Playsound(audio, folder.string(), "\\One1.wav"); });
            while (!tail.soundArrived() && Clock::now() - start < std::chrono::seconds(5))
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            // Taken before join, so what Playsound does after the first sound is not counted.
            const std::chrono::duration<double> latency = Clock::now() - start;
            game.join();
            state.SetIterationTime(latency.count());
            latencies.push_back(latency.count() * 1000);
        }
    }
    if (latencies.empty())
        return;
    std::sort(latencies.begin(), latencies.end());
    // With 40 runs this is index 20, the upper of the two middle values.
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    state.counters["max_ms"] = latencies.back();
    state.counters["buffer_ms"] = 1000.0 * media::MixerBufferFrames / 44100;
}
// Manual time leaves the 30 ms pause out of the result.
BENCHMARK(PlaysoundToFirstSample)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

PRISMVALE_BENCHMARK_MAIN()
