// The SDL sound output, recorded through SDL's disk driver: waves play to their end and are heard,
// the default alert stands in for a wave that cannot play, the tune sounds and restarts from its
// first note and sounds as the recorded print of its first 20 s, bad music files fail, and without a
// device everything is silent and quick.
#include "media/media_files.h"
#include "media/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <malloc.h>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace prismvale::media {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int Rate = 44100;
/* Output samples whose size is above this are sound; the synthesiser's quietest notes are far louder. */
constexpr int Loud = 64;

const std::string DataFolder = PRISMVALE_DATA_DIR;

std::vector<std::int16_t> tone(double seconds, double hertz, int amplitude, int channels)
{
    const auto frames = static_cast<std::size_t>(seconds * Rate);
    std::vector<std::int16_t> samples;
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            // Left and right differ and the wave starts loud, so its first sample marks its start.
            const double phase = 2.0 * M_PI * hertz * static_cast<double>(i) / Rate + 1.0 + c;
            samples.push_back(static_cast<std::int16_t>(std::lround(amplitude * std::sin(phase))));
        }
    return samples;
}

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/* What the disk driver wrote: interleaved stereo samples. */
struct Recording {
    std::vector<std::int16_t> samples;

    std::optional<std::size_t> firstLoud(std::size_t from = 0) const
    {
        for (std::size_t i = from; i < samples.size(); ++i)
            if (std::abs(samples[i]) > Loud)
                return i;
        return std::nullopt;
    }
    /* Where `part` occurs in the recording at or after `from`, sample for sample. */
    std::optional<std::size_t> find(const std::vector<std::int16_t>& part, std::size_t from = 0) const
    {
        const auto at = std::search(samples.begin() + static_cast<std::ptrdiff_t>(std::min(from, samples.size())),
                                    samples.end(), part.begin(), part.end());
        if (at == samples.end())
            return std::nullopt;
        return static_cast<std::size_t>(at - samples.begin());
    }
    std::size_t loudCount(std::size_t from = 0) const
    {
        return static_cast<std::size_t>(std::count_if(samples.begin() + static_cast<std::ptrdiff_t>(std::min(from, samples.size())),
                                                      samples.end(), [](std::int16_t s) { return std::abs(s) > Loud; }));
    }
};

/* Level and spectrum of a stretch of stereo sound: the level of each second and the energy of each
   half-octave band from 62.5 Hz to 16 kHz, in decibels of full scale. */
struct SoundPrint {
    std::vector<double> levels;
    std::vector<double> bands;
};

constexpr int PrintFrame = 4096;
constexpr double LowestBand = 62.5;
constexpr int BandCount = 16;

double decibels(double power)
{
    return 10.0 * std::log10(std::max(power, 1e-12));
}

/* In-place radix-2 transform of a frame whose size is a power of two. */
void transform(std::vector<std::complex<double>>& values)
{
    const std::size_t n = values.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(values[i], values[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2.0 * M_PI / static_cast<double>(length));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < length / 2; ++k, w *= step) {
                const auto even = values[i + k];
                const auto odd = values[i + k + length / 2] * w;
                values[i + k] = even + odd;
                values[i + k + length / 2] = even - odd;
            }
        }
    }
}

/* The print of `seconds` of `stereo` from frame `from` on. */
SoundPrint soundPrint(const std::vector<std::int16_t>& stereo, std::size_t from, int seconds)
{
    const auto sample = [&](std::size_t frame) {
        return (stereo[2 * frame] + stereo[2 * frame + 1]) / 65536.0;
    };
    SoundPrint print;
    for (int s = 0; s < seconds; ++s) {
        double power = 0;
        for (std::size_t f = from + static_cast<std::size_t>(s) * Rate; f < from + static_cast<std::size_t>(s + 1) * Rate; ++f)
            power += sample(f) * sample(f);
        print.levels.push_back(decibels(power / Rate));
    }
    std::vector<double> bandPower(BandCount, 0.0);
    std::vector<std::complex<double>> frame(PrintFrame);
    const std::size_t end = from + static_cast<std::size_t>(seconds) * Rate;
    int frames = 0;
    for (std::size_t start = from; start + PrintFrame <= end; start += PrintFrame, ++frames) {
        for (int i = 0; i < PrintFrame; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2.0 * M_PI * i / (PrintFrame - 1));
            frame[static_cast<std::size_t>(i)] = hann * sample(start + static_cast<std::size_t>(i));
        }
        transform(frame);
        for (int bin = 1; bin < PrintFrame / 2; ++bin) {
            const double hertz = static_cast<double>(bin) * Rate / PrintFrame;
            const int band = static_cast<int>(std::floor(2.0 * std::log2(hertz / LowestBand)));
            if (band >= 0 && band < BandCount)
                bandPower[static_cast<std::size_t>(band)] += std::norm(frame[static_cast<std::size_t>(bin)]);
        }
    }
    for (double power : bandPower)
        print.bands.push_back(decibels(power / std::max(frames, 1) / PrintFrame));
    return print;
}

std::ostream& operator<<(std::ostream& out, const SoundPrint& print)
{
    char number[16];
    out << "levels";
    for (double level : print.levels)
        out << ' ' << std::string(number, static_cast<std::size_t>(std::snprintf(number, sizeof number, "%.1f", level)));
    out << "\nbands";
    for (double band : print.bands)
        out << ' ' << std::string(number, static_cast<std::size_t>(std::snprintf(number, sizeof number, "%.1f", band)));
    return out << '\n';
}

std::optional<SoundPrint> readPrint(const std::string& path)
{
    std::ifstream in(path);
    SoundPrint print;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name;
        words >> name;
        std::vector<double>* into = name == "levels" ? &print.levels : name == "bands" ? &print.bands : nullptr;
        for (double value = 0; into && words >> value;)
            into->push_back(value);
    }
    if (print.levels.empty() || print.bands.size() != BandCount)
        return std::nullopt;
    return print;
}

class SdlAudioTest : public ::testing::Test {
protected:
    SdlAudioTest()
    {
        folder = fs::temp_directory_path() / ("prismvale-audio-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        output = folder / "output.raw";
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }
    ~SdlAudioTest() override
    {
        audio.reset();
        fs::remove_all(folder);
    }

    SdlAudio& start(std::string soundFont = std::string(TimGM6mbSoundFont))
    {
        audio.reset();
        audio = std::make_unique<SdlAudio>(
            folder.string(),
            [this](std::function<void()> job) {
                std::lock_guard lock(uiMutex);
                uiJobs.push_back(std::move(job));
            },
            std::move(soundFont));
        return *audio;
    }
    /* Runs what the sound output handed to the user-interface thread so far; returns how many. */
    std::size_t runUiJobs()
    {
        std::vector<std::function<void()>> jobs;
        {
            std::lock_guard lock(uiMutex);
            jobs.swap(uiJobs);
        }
        for (auto& job : jobs)
            job();
        return jobs.size();
    }
    std::string file(const std::string& name) const { return (folder / name).string(); }

    /* The output so far; the disk driver writes through a buffer, so the last few ms may lag. */
    Recording recorded() const
    {
        std::ifstream in(output, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Recording recording;
        recording.samples.resize(bytes.size() / 2);
        std::copy_n(bytes.data(), recording.samples.size() * 2, reinterpret_cast<char*>(recording.samples.data()));
        return recording;
    }
    /* Everything that was played, once the device is closed. */
    Recording finish()
    {
        audio->shutdown();
        return recorded();
    }
    /* Waits (at most `limit`) until the output holds sound after sample `from`. */
    bool waitForSound(std::size_t from, std::chrono::seconds limit = 15s) const
    {
        const auto giveUp = Clock::now() + limit;
        while (Clock::now() < giveUp) {
            if (recorded().firstLoud(from))
                return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }
    /* Waits (at most `limit`) until the output holds `part`; the output lags the mixer by its
       buffers, so a wave that has just played may not be in the file yet. */
    std::optional<std::size_t> waitForPart(const std::vector<std::int16_t>& part, std::chrono::seconds limit = 5s) const
    {
        const auto giveUp = Clock::now() + limit;
        for (;;) {
            if (const auto at = recorded().find(part))
                return at;
            if (Clock::now() >= giveUp)
                return std::nullopt;
            std::this_thread::sleep_for(20ms);
        }
    }
    /* Lets the output run for `time`, then returns its length in samples. */
    std::size_t runFor(std::chrono::milliseconds time) const
    {
        std::this_thread::sleep_for(time);
        return recorded().samples.size();
    }

    fs::path folder;
    fs::path output;
    std::mutex uiMutex;
    std::vector<std::function<void()>> uiJobs;
    std::unique_ptr<SdlAudio> audio;
};

/* Threads of this process. */
std::size_t threadCount()
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()));
}

TEST_F(SdlAudioTest, AWaveReturnsAfterItsLengthAndItsSamplesAreHeardUnchanged)
{
    const auto wave = tone(0.3, 523.25, 9000, 2);
    writeFile(file("One1.wav"), makeWave(wave, 2, Rate));
    SdlAudio& sound = start();
    ASSERT_TRUE(sound.hasDevice());

    const auto before = Clock::now();
    sound.playSync(file("One1.wav"));
    const auto took = Clock::now() - before;
    EXPECT_GE(took, 250ms) << "playSync returned before the sound had played";
    EXPECT_LT(took, 5s);

    const Recording out = finish();
    const auto at = out.find(wave);
    ASSERT_TRUE(at) << "the wave's samples are not in the output";
    EXPECT_EQ(out.firstLoud(), at) << "something else was heard before the wave";
    EXPECT_EQ(out.loudCount(*at + wave.size()), 0u) << "something was heard after the wave";
}

TEST_F(SdlAudioTest, AWaveThatCannotPlayGivesTheDefaultAlertOfTheProgramFolder)
{
    const auto alert = tone(0.15, 880.0, 7000, 2);
    writeFile(file("Default.wav"), makeWave(alert, 2, Rate));
    writeFile(file("Broken.wav"), {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'W', 'A', 'V', 'E', 'x', 'x'});
    writeFile(file("Empty.wav"), {});
    // Files that never end or never answer must not hold the game up either.
    ASSERT_EQ(::mkfifo(file("Fifo.wav").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", file("Zero.wav"));
    writeFile(file("Huge.wav"), makeWave(tone(0.1, 440, 8000, 2), 2, Rate));
    fs::resize_file(file("Huge.wav"), WaveFileLimit + 1);
    SdlAudio& sound = start();

    const std::vector<std::string> waves = {"Missing.wav", "Broken.wav", "Empty.wav", ".",
                                            "Fifo.wav",    "Zero.wav",   "Huge.wav"};
    for (const std::string& name : waves)
        sound.playSync(file(name));

    const Recording out = finish();
    std::size_t from = 0;
    for (const std::string& name : waves) {
        const auto at = out.find(alert, from);
        ASSERT_TRUE(at) << "no default alert for " << name;
        from = *at + alert.size();
    }
    EXPECT_EQ(out.loudCount(from), 0u);
}

TEST_F(SdlAudioTest, WithoutADefaultAlertFileAShortBeepSounds)
{
    SdlAudio& sound = start();
    const auto before = Clock::now();
    sound.playSync(file("Missing.wav"));
    EXPECT_GE(Clock::now() - before, 150ms);

    const Recording out = finish();
    const auto first = out.firstLoud();
    ASSERT_TRUE(first) << "the beep was not heard";
    std::size_t last = *first;
    int crossings = 0;
    for (std::size_t i = *first + 2; i < out.samples.size(); i += 2) {
        if (std::abs(out.samples[i]) > Loud)
            last = i;
        crossings += (out.samples[i - 2] < 0) != (out.samples[i] < 0);
    }
    const double seconds = static_cast<double>(last - *first) / 2 / Rate;
    EXPECT_NEAR(seconds, 0.2, 0.03);
    EXPECT_NEAR(crossings / 2.0 / seconds, 440.0, 30.0);
}

TEST_F(SdlAudioTest, AWaveThatChangedOrWentMissingIsNoticed)
{
    const auto first = tone(0.1, 600.0, 8000, 2);
    const auto second = tone(0.12, 300.0, 6000, 2);
    const auto alert = tone(0.1, 880.0, 7000, 2);
    writeFile(file("Default.wav"), makeWave(alert, 2, Rate));
    writeFile(file("One3.wav"), makeWave(first, 2, Rate));
    SdlAudio& sound = start();

    sound.playSync(file("One3.wav"));
    writeFile(file("One3.wav"), makeWave(second, 2, Rate));
    sound.playSync(file("One3.wav"));
    fs::remove(file("One3.wav"));
    sound.playSync(file("One3.wav"));

    const Recording out = finish();
    const auto a = out.find(first);
    ASSERT_TRUE(a);
    const auto b = out.find(second, *a + first.size());
    ASSERT_TRUE(b) << "the rewritten wave was not played";
    EXPECT_TRUE(out.find(alert, *b + second.size())) << "the removed wave did not give the default alert";
}

TEST_F(SdlAudioTest, TheTuneSoundsAndRestartsFromItsFirstNote)
{
    SdlAudio& sound = start();
    auto player = sound.createMidiPlayer();
    const std::string tune = DataFolder + "/Mid3.mid";

    ASSERT_TRUE(player->close());
    ASSERT_TRUE(player->open("Sequencer", tune, MidiOptions{}));
    ASSERT_TRUE(player->play());
    ASSERT_TRUE(waitForSound(0)) << "Mid3.mid gave no sound";
    const std::size_t restart = runFor(1500ms);

    // The restart of the game's rules: Close, Open, Play on the same player.
    ASSERT_TRUE(player->close());
    ASSERT_TRUE(player->open("Sequencer", tune, MidiOptions{}));
    ASSERT_TRUE(player->play());
    sound.waitIdle();
    runFor(1500ms);
    EXPECT_TRUE(player->close()) << "the restart failed on the audio thread";

    const Recording out = finish();
    const auto onset = out.firstLoud();
    ASSERT_TRUE(onset);
    // 0.1 s of the tune's opening, from its first sound.
    const std::vector<std::int16_t> opening(out.samples.begin() + static_cast<std::ptrdiff_t>(*onset),
                                            out.samples.begin() + static_cast<std::ptrdiff_t>(*onset + Rate / 5));
    EXPECT_TRUE(out.find(opening, std::max(restart, *onset + opening.size())))
        << "the second start did not begin with the tune's first notes";
}

TEST_F(SdlAudioTest, TheTuneSoundsAsItsRecordedPrint)
{
    // The disk driver writes a buffer every 4 ms, several times faster than a device plays.
    ::setenv("SDL_DISKAUDIODELAY", "4", 1);
    constexpr int Seconds = 20;
    SdlAudio& sound = start();
    auto player = sound.createMidiPlayer();
    ASSERT_TRUE(player->open("Sequencer", DataFolder + "/Mid3.mid", MidiOptions{}));
    ASSERT_TRUE(player->play());
    std::optional<std::size_t> onset;
    const auto giveUp = Clock::now() + 60s;
    while (Clock::now() < giveUp) {
        const Recording out = recorded();
        onset = out.firstLoud();
        if (onset && out.samples.size() > *onset + 2u * Rate * (Seconds + 1))
            break;
        std::this_thread::sleep_for(50ms);
    }
    const Recording out = finish();
    ::unsetenv("SDL_DISKAUDIODELAY");
    ASSERT_TRUE(onset && out.samples.size() > *onset + 2u * Rate * Seconds) << "the tune did not play for " << Seconds << " s";
    const SoundPrint heard = soundPrint(out.samples, *onset / 2, Seconds);

    // PRISMVALE_WRITE_TUNE_PRINT=1 records the print anew, when the tune itself has changed.
    if (std::getenv("PRISMVALE_WRITE_TUNE_PRINT")) {
        std::ofstream(PRISMVALE_TUNE_PRINT) << heard;
        GTEST_SKIP() << "the print was written to " << PRISMVALE_TUNE_PRINT;
    }
    const std::optional<SoundPrint> expected = readPrint(PRISMVALE_TUNE_PRINT);
    ASSERT_TRUE(expected) << "no print in " << PRISMVALE_TUNE_PRINT;
    ASSERT_EQ(heard.levels.size(), expected->levels.size());
    for (std::size_t s = 0; s < heard.levels.size(); ++s)
        EXPECT_NEAR(heard.levels[s], expected->levels[s], 1.0) << "level of second " << s << "\n" << heard;
    // Bands far below the loudest hold only the synthesiser's faint residue.
    const double loudest = *std::max_element(expected->bands.begin(), expected->bands.end());
    for (std::size_t b = 0; b < heard.bands.size(); ++b)
        if (expected->bands[b] > loudest - 50) {
            EXPECT_NEAR(heard.bands[b], expected->bands[b], 1.5)
                << "band from " << LowestBand * std::exp2(b / 2.0) << " Hz\n" << heard;
        }
}

/* The tune `midi` with a system-exclusive message (General MIDI on) at the start of its first track. */
std::vector<std::uint8_t> withSystemExclusive(std::vector<std::uint8_t> midi)
{
    const std::vector<std::uint8_t> message = {0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
    const auto track = std::search(midi.begin(), midi.end(), std::begin("MTrk"), std::end("MTrk") - 1);
    const auto at = static_cast<std::size_t>(track - midi.begin()) + 4;
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < 4; ++i)
        length = (length << 8) | midi.at(at + i);
    length += static_cast<std::uint32_t>(message.size());
    for (std::size_t i = 0; i < 4; ++i)
        midi[at + i] = static_cast<std::uint8_t>(length >> (8 * (3 - i)));
    midi.insert(midi.begin() + static_cast<std::ptrdiff_t>(at + 4), message.begin(), message.end());
    return midi;
}

TEST_F(SdlAudioTest, TheSynthesiserHoldsOnlyTheTunesInstrumentsAndAnUnusualTuneStillGetsThemAll)
{
    std::ifstream in(DataFolder + "/Mid3.mid", std::ios::binary);
    const std::vector<std::uint8_t> tune((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    writeFile(file("Exclusive.mid"), withSystemExclusive(tune));
    SdlAudio& sound = start();
    ASSERT_TRUE(sound.hasDevice());
    // The heap the synthesiser holds while the tune plays: the whole General MIDI SoundFont's
    // presets take some 8 MB of it, the tune's own a small part of that.
    const auto heldBy = [&](const std::string& name) {
        const std::size_t before = mallinfo2().uordblks;
        auto player = sound.createMidiPlayer();
        EXPECT_TRUE(player->open("Sequencer", name, MidiOptions{}));
        EXPECT_TRUE(player->play());
        sound.waitIdle();
        const std::size_t mark = runFor(100ms);
        EXPECT_TRUE(waitForSound(mark)) << name << " is not heard";
        const double held = (static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before)) / (1 << 20);
        player.reset();
        sound.waitIdle();
        return held;
    };
    const double cut = heldBy(DataFolder + "/Mid3.mid");
    // A system-exclusive message could make any channel a drum kit: that tune gets every preset.
    const double whole = heldBy(file("Exclusive.mid"));
    EXPECT_LT(cut, 5.5) << "MiB held for the tune";
    EXPECT_GT(whole, cut + 3.0) << "MiB held for the tune that needs every preset";
}

TEST_F(SdlAudioTest, ASoundFontReplacedWhileTheGameRunsIsCutAnew)
{
    const auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    std::vector<std::uint8_t> font = read(std::string(TimGM6mbSoundFont));
    writeFile(file("Font.sf2"), font);
    SdlAudio& sound = start(file("Font.sf2"));
    auto player = sound.createMidiPlayer();
    const std::string tune = DataFolder + "/Mid3.mid";
    ASSERT_TRUE(player->open("Sequencer", tune, MidiOptions{}));
    ASSERT_TRUE(player->play());
    ASSERT_TRUE(waitForSound(0));
    const std::size_t cutHeld = mallinfo2().uordblks;

    // The same instruments with a comment more: a SoundFont of another length.
    const std::vector<std::uint8_t> comment = {'I', 'C', 'M', 'T', 4, 0, 0, 0, 'n', 'e', 'w', 0};
    const auto little = [&](std::size_t at) { return font[at] | font[at + 1] << 8 | font[at + 2] << 16 | font[at + 3] << 24; };
    const auto grow = [&](std::size_t at) {
        const std::uint32_t length = static_cast<std::uint32_t>(little(at)) + static_cast<std::uint32_t>(comment.size());
        for (std::size_t i = 0; i < 4; ++i)
            font[at + i] = static_cast<std::uint8_t>(length >> (8 * i));
    };
    ASSERT_TRUE(std::equal(font.begin() + 12, font.begin() + 16, "LIST") && std::equal(font.begin() + 20, font.begin() + 24, "INFO"));
    const std::size_t infoEnd = 20 + static_cast<std::size_t>(little(16));
    font.insert(font.begin() + static_cast<std::ptrdiff_t>(infoEnd), comment.begin(), comment.end());
    grow(4);
    grow(16);
    writeFile(file("Font.sf2") + ".new", font);
    fs::rename(file("Font.sf2") + ".new", file("Font.sf2"));

    // The cut of the file before cannot be read any more: the restart loads the whole file, and the
    // start after it a cut of the new one.
    for (int start = 0; start < 2; ++start) {
        ASSERT_TRUE(player->close());
        ASSERT_TRUE(player->open("Sequencer", tune, MidiOptions{}));
        ASSERT_TRUE(player->play());
        sound.waitIdle();
        const std::size_t mark = runFor(100ms);
        EXPECT_TRUE(waitForSound(mark)) << "start " << start << " is not heard";
    }
    const double more = (static_cast<double>(mallinfo2().uordblks) - static_cast<double>(cutHeld)) / (1 << 20);
    EXPECT_LT(more, 1.5) << "MiB more than the first cut held: the new SoundFont was loaded whole again";
    runUiJobs();
}

TEST_F(SdlAudioTest, MusicFilesThatCannotSoundAreFailures)
{
    std::mt19937 random(3);
    std::vector<std::uint8_t> noise(4096);
    for (auto& byte : noise)
        byte = static_cast<std::uint8_t>(random());
    writeFile(file("Garbage.mid"), noise);
    writeFile(file("Silent.mid"), {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,
                                   'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, 0xFF, 0x2F, 0});
    writeFile(file("NotASoundFont.sf2"), makeWave(tone(0.01, 440, 100, 1), 1, Rate));
    const std::string tune = DataFolder + "/Mid3.mid";
    // A tune followed by zeros is still a tune, but one too large to be read is none.
    fs::copy_file(tune, file("Huge.mid"));
    fs::resize_file(file("Huge.mid"), MidiFileLimit + 1);
    for (const char* name : {"Fifo.mid", "Fifo.sf2"})
        ASSERT_EQ(::mkfifo(file(name).c_str(), 0600), 0);
    for (const char* name : {"Zero.mid", "Zero.sf2"})
        fs::create_symlink("/dev/zero", file(name));

    struct Case {
        std::string name;
        std::string soundFont;
        std::string device;
        std::string file;
    };
    const std::vector<Case> cases = {
        {"garbage file", std::string(TimGM6mbSoundFont), "Sequencer", file("Garbage.mid")},
        {"a file without notes", std::string(TimGM6mbSoundFont), "Sequencer", file("Silent.mid")},
        {"missing file", std::string(TimGM6mbSoundFont), "Sequencer", file("Missing.mid")},
        {"missing SoundFont", file("Missing.sf2"), "Sequencer", tune},
        {"a SoundFont that is none", file("NotASoundFont.sf2"), "Sequencer", tune},
        {"another device", std::string(TimGM6mbSoundFont), "WaveAudio", tune},
        {"a FIFO", std::string(TimGM6mbSoundFont), "Sequencer", file("Fifo.mid")},
        {"a link to /dev/zero", std::string(TimGM6mbSoundFont), "Sequencer", file("Zero.mid")},
        {"a file too large", std::string(TimGM6mbSoundFont), "Sequencer", file("Huge.mid")},
        {"a FIFO as SoundFont", file("Fifo.sf2"), "Sequencer", tune},
        {"a link to /dev/zero as SoundFont", file("Zero.sf2"), "Sequencer", tune},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SdlAudio& sound = start(c.soundFont);
        auto player = sound.createMidiPlayer();
        EXPECT_TRUE(player->close());
        EXPECT_FALSE(player->open(c.device, c.file, MidiOptions{}));
        EXPECT_FALSE(player->play()) << "a player that failed to open must not play";
        EXPECT_TRUE(player->close());
        runFor(300ms);
        player.reset();
        EXPECT_EQ(finish().loudCount(), 0u);
    }
}

TEST_F(SdlAudioTest, AStartThatFailsAfterPlayReturnedIsReportedOnTheUserInterfaceThreadOnce)
{
    // The file passes the check at "Open", but the synthesiser refuses its tempo of two bytes.
    const std::vector<std::uint8_t> bytes = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0,
        'M', 'T', 'r', 'k', 0, 0, 0, 19,
        0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1,  // tempo, one byte short
        0x00, 0x90, 0x3C, 0x64, 0x83, 0x60, 0x80, 0x3C, 0x00,
        0x00, 0xFF, 0x2F, 0x00};
    ASSERT_TRUE(isPlayableMidi(bytes));
    writeFile(file("BadTempo.mid"), bytes);
    SdlAudio& sound = start();
    ASSERT_TRUE(sound.hasDevice());
    auto player = sound.createMidiPlayer();
    int failures = 0;
    player->onStartFailed([&] { ++failures; });
    const std::string tune = file("BadTempo.mid");

    ASSERT_TRUE(player->open("Sequencer", tune, MidiOptions{}));
    EXPECT_TRUE(player->play()) << "Play returns at once";
    sound.waitIdle();
    EXPECT_EQ(failures, 0) << "the report runs only on the user-interface thread";
    EXPECT_EQ(runUiJobs(), 1u);
    EXPECT_EQ(failures, 1);

    // A report that arrives after the player was given another command belongs to an old start.
    ASSERT_TRUE(player->open("Sequencer", tune, MidiOptions{}));
    ASSERT_TRUE(player->play());
    sound.waitIdle();
    EXPECT_TRUE(player->close());
    runUiJobs();
    EXPECT_EQ(failures, 1);

    // Nor does it reach a player that is gone.
    ASSERT_TRUE(player->open("Sequencer", tune, MidiOptions{}));
    ASSERT_TRUE(player->play());
    sound.waitIdle();
    player.reset();
    runUiJobs();
    EXPECT_EQ(failures, 1);
}

TEST_F(SdlAudioTest, AfterAThousandStartsAWavePlaysAtOnceTheLatestTuneSoundsAndNoThreadIsAdded)
{
    const auto wave = tone(0.05, 660.0, 9000, 2);
    writeFile(file("One1.wav"), makeWave(wave, 2, Rate));
    // A tune whose only note comes 2 s after its start: however soon the last start is loaded, the
    // wave is heard alone, and the tune after it.
    writeFile(file("Late.mid"), {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,
                                 'M', 'T', 'r', 'k', 0, 0, 0, 13,
                                 0x83, 0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00});
    SdlAudio& sound = start();
    ASSERT_TRUE(sound.hasDevice());
    auto player = sound.createMidiPlayer();
    int failures = 0;
    player->onStartFailed([&] { ++failures; });
    const std::string tune = file("Late.mid");
    ASSERT_TRUE(player->open("Sequencer", tune, MidiOptions{}));
    ASSERT_TRUE(player->play());
    sound.waitIdle();
    const std::size_t threads = threadCount();

    // As the rules restart the tune: Close, Open, Play, a thousand times in a row.
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(player->close());
        ASSERT_TRUE(player->open("Sequencer", tune, MidiOptions{}));
        ASSERT_TRUE(player->play());
    }
    // Loading one tune takes tens of milliseconds: had the starts queued up, the wave would wait
    // for minutes behind them.
    const std::size_t beforeWave = recorded().samples.size();
    const auto before = Clock::now();
    sound.playSync(file("One1.wav"));
    EXPECT_LT(Clock::now() - before, 3s) << "the wave waited behind the tune loads";
    const std::size_t afterWave = recorded().samples.size();
    EXPECT_EQ(threadCount(), threads);

    sound.waitIdle();
    EXPECT_EQ(threadCount(), threads);
    const std::size_t mark = runFor(200ms);
    EXPECT_TRUE(waitForSound(mark)) << "the latest start does not play";
    runUiJobs();
    EXPECT_EQ(failures, 0);
    // Sound before the wave's call returned (with a tenth of a second for the output's buffers)
    // can only be the wave: the tune stays silent for 2 s.
    const auto heard = finish().firstLoud(beforeWave);
    EXPECT_TRUE(heard && *heard < afterWave + Rate / 5) << "the wave was not heard";
}

TEST_F(SdlAudioTest, EachPlayerStopsOnlyItsOwnTuneAndAGoneWindowTakesItsTuneAlong)
{
    SdlAudio& sound = start();
    const std::string tune = DataFolder + "/Mid3.mid";
    auto ride = sound.createMidiPlayer();
    auto blocks = sound.createMidiPlayer();
    ASSERT_TRUE(blocks->open("Sequencer", tune, MidiOptions{}));
    ASSERT_TRUE(blocks->play());
    ASSERT_TRUE(waitForSound(0));

    EXPECT_TRUE(ride->close());
    sound.waitIdle();
    std::size_t mark = runFor(300ms);
    ASSERT_TRUE(waitForSound(mark)) << "closing another player stopped the tune";

    blocks.reset();
    sound.waitIdle();
    mark = runFor(300ms);
    runFor(700ms);
    EXPECT_EQ(finish().loudCount(mark), 0u) << "the tune played on after its player was gone";
}

TEST_F(SdlAudioTest, TheDeviceRunsOnlyWhileSomethingPlaysAndAWaveAfterSilenceStartsAtOnce)
{
    const auto wave = tone(0.2, 523.25, 9000, 2);
    writeFile(file("One1.wav"), makeWave(wave, 2, Rate));
    SdlAudio& sound = start();
    ASSERT_TRUE(sound.hasDevice());
    const auto running = [this] {
        const std::size_t before = recorded().samples.size();
        return runFor(400ms) > before;
    };
    auto player = sound.createMidiPlayer();
    ASSERT_TRUE(player->open("Sequencer", DataFolder + "/Mid3.mid", MidiOptions{}));
    ASSERT_TRUE(player->play());
    ASSERT_TRUE(waitForSound(0));
    std::this_thread::sleep_for(3s);
    EXPECT_TRUE(running()) << "the device stopped while the tune played";

    // Music off and no wave: the device goes quiet, and stays so.
    ASSERT_TRUE(player->close());
    sound.waitIdle();
    std::this_thread::sleep_for(3s);
    EXPECT_FALSE(running()) << "the device still runs with nothing to play";
    const std::size_t threads = threadCount();

    // The device opens again for a wave (the disk driver then starts its file anew): the wave is
    // there sample for sample, within the device's first buffer (a busy machine may let the device
    // mix one buffer before the wave is on its channel), and the device closes again after.
    const auto before = Clock::now();
    sound.playSync(file("One1.wav"));
    EXPECT_LT(Clock::now() - before, 1s);
    const auto at = waitForPart(wave);
    ASSERT_TRUE(at) << "the wave after the silence is not in the output";
    EXPECT_LE(*at, 2u * MixerBufferFrames) << "the wave started " << *at / 2.0 / Rate * 1000 << " ms late";
    std::this_thread::sleep_for(3s);
    EXPECT_FALSE(running()) << "the device still runs after the wave";
    EXPECT_EQ(threadCount(), threads) << "the device's thread is still there";
}

TEST_F(SdlAudioTest, WithoutADeviceEverythingIsSilentAndNothingWaits)
{
    ::setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    writeFile(file("Long.wav"), makeWave(tone(3.0, 440, 8000, 2), 2, Rate));
    SdlAudio& sound = start();
    EXPECT_FALSE(sound.hasDevice());

    const auto before = Clock::now();
    for (const char* name : {"Long.wav", "Missing.wav"})
        sound.playSync(file(name));
    EXPECT_LT(Clock::now() - before, 2s) << "a 3 s wave blocked without a device";

    auto player = sound.createMidiPlayer();
    EXPECT_TRUE(player->close());
    EXPECT_TRUE(player->open("Sequencer", DataFolder + "/Mid3.mid", MidiOptions{}));
    EXPECT_TRUE(player->play());
    sound.waitIdle();
    EXPECT_TRUE(player->close());
    sound.shutdown();
    EXPECT_FALSE(fs::exists(output)) << "nothing was written anywhere";
}

TEST_F(SdlAudioTest, AStartWithoutADeviceSaysSoOnceAndTheLibrariesSayNothing)
{
    // ALSA without a card names every device it tried; an unknown driver is SDL's own failure.
    for (const char* driver : {"alsa", "no-such-device"}) {
        SCOPED_TRACE(driver);
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        ::testing::internal::CaptureStderr();
        SdlAudio& sound = start();
        const bool device = sound.hasDevice();
        auto player = sound.createMidiPlayer();
        EXPECT_TRUE(player->open("Sequencer", DataFolder + "/Mid3.mid", MidiOptions{}));
        EXPECT_TRUE(player->play());
        sound.playSync(file("Missing.wav"));
        sound.waitIdle();
        player.reset();
        sound.shutdown();
        const std::string said = ::testing::internal::GetCapturedStderr();
        if (device)
            continue; // this machine has a card ALSA can open
        EXPECT_EQ(said, "no sound device: playing silently\n");
    }
}

TEST_F(SdlAudioTest, AfterShutdownEverythingIsSilentAndReturnsAtOnce)
{
    writeFile(file("Long.wav"), makeWave(tone(3.0, 440, 8000, 2), 2, Rate));
    SdlAudio& sound = start();
    auto player = sound.createMidiPlayer();
    sound.shutdown();
    sound.shutdown();

    const auto before = Clock::now();
    sound.playSync(file("Long.wav"));
    sound.waitIdle();
    EXPECT_LT(Clock::now() - before, 2s);
    EXPECT_FALSE(sound.hasDevice());
    EXPECT_TRUE(player->open("Sequencer", DataFolder + "/Mid3.mid", MidiOptions{}));
    EXPECT_TRUE(player->play());
    EXPECT_TRUE(player->close());
}

}  // namespace
}  // namespace prismvale::media
