// The checks that tell a playable MIDI file and a SoundFont from anything else, and the waves
// made in memory.
#include "media/media_files.h"

#include "midi_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace prismvale::media {
namespace {

// Runs the checks for MIDI files, SoundFonts and waves on bytes built in memory, so no test
// depends on a file on disk. MIDI inputs are assembled by midi(), tagged() and withEnd() and then
// cut, patched or damaged, while wave inputs start as the output of makeWave() and are edited at
// fixed header offsets. little() reads header fields back without help from the code that wrote
// them. The tables give a name to each row, which is printed when its verdict is wrong. The tests
// share no changing state, so their order does not matter.
TEST(PlayableMidi, TellsATuneFromFilesThatCannotSound)
{
    struct Case {
        std::string name;
        Bytes file;
        bool playable;
    };
    // The track is 13 bytes long and its chunk length says so; dropping the last two leaves 11, so
    // the length promises more than the file holds.
    Bytes cutTrack = midi({OneNote});
    cutTrack.resize(cutTrack.size() - 2);
    // The header body has four bytes instead of six: format and track count are there, the time
    // division is missing. The track behind it is sound, so only the header can cause the
    // rejection.
    Bytes shortHeader = tagged("MThd", {0, 1, 0, 1});
    const Bytes note = tagged("MTrk", OneNote);
    shortHeader.insert(shortHeader.end(), note.begin(), note.end());
    // The header announces one track, so the foreign chunk must be stepped over by its length and
    // not counted as that track.
    Bytes unknownChunkFirst = tagged("MThd", {0, 1, 0, 1, 0x01, 0xE0});
    for (const Bytes& chunk : {tagged("XFIH", {1, 2, 3}), tagged("MTrk", OneNote)})
        unknownChunkFirst.insert(unknownChunkFirst.end(), chunk.begin(), chunk.end());

    // A note-on with velocity 0 is a note-off, so it does not count as sound. In the "running
    // status" row the bytes 10 40 64 are a delta time and two data bytes that reuse the earlier
    // 0x90, which gives the one audible note. Patching f[11] changes the low byte of the track
    // count: 4 bytes of tag, 4 of length, 2 of format, then the count at 10 and 11.
    const std::vector<Case> cases = {
        {"one note", midi({OneNote}), true},
        {"format 0", midi({OneNote}, 0), true},
        {"note in the second track", midi({withEnd({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}), OneNote}), true},
        {"running status", midi({withEnd({0x00, 0xC0, 0x05, 0x00, 0x90, 0x3C, 0x00, 0x10, 0x40, 0x64})}), true},
        {"sysex and meta before the note",
         midi({withEnd({0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7, 0x00, 0xFF, 0x03, 0x02, 'h', 'i', 0x00, 0x90, 0x3C, 0x64})}),
         true},
        {"unknown chunk skipped", unknownChunkFirst, true},
        {"track without end event", midi({{0x00, 0x90, 0x3C, 0x64}}), true},
        {"only silent note-ons", midi({withEnd({0x00, 0x90, 0x3C, 0x00, 0x10, 0x80, 0x3C, 0x00})}), false},
        {"program changes only", midi({withEnd({0x00, 0xC0, 0x05, 0x00, 0xC1, 0x10})}), false},
        {"note after the end of the track", midi({Bytes{0x00, 0xFF, 0x2F, 0x00, 0x00, 0x90, 0x3C, 0x64}}), false},
        {"no tracks", midi({}), false},
        {"fewer tracks than the header says", [] { Bytes f = midi({OneNote}); f[11] = 2; return f; }(), false},
        {"empty file", {}, false},
        {"text", Bytes{'n', 'o', 't', ' ', 'm', 'i', 'd', 'i'}, false},
        {"header too short", shortHeader, false},
        {"format 3", midi({OneNote}, 3), false},
        {"track cut short", cutTrack, false},
        {"running status with none before", midi({withEnd({0x00, 0x3C, 0x64})}), false},
        {"running status after a meta event", midi({withEnd({0x00, 0x90, 0x3C, 0x64, 0x00, 0xFF, 0x01, 0x00, 0x00, 0x3C, 0x64})}), false},
        {"status byte in place of data", midi({withEnd({0x00, 0x90, 0x3C, 0x90})}), false},
        {"event the file format forbids", midi({withEnd({0x00, 0xF1, 0x00, 0x00, 0x90, 0x3C, 0x64})}), false},
        {"meta event longer than the track", midi({Bytes{0x00, 0x90, 0x3C, 0x64, 0x00, 0xFF, 0x01, 0x20, 'x'}}), false},
        {"delta time of five bytes", midi({withEnd({0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 0x3C, 0x64})}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isPlayableMidi(c.file), c.playable) << c.name;
}

TEST(PlayableMidi, EveryCutOfATuneIsRejectedAndDamageNeverReadsPastTheEnd)
{
    // With three tracks, a cut that falls exactly between two chunks leaves whole chunks behind,
    // and then only the track count in the header shows that something is missing.
    const Bytes tune = midi({withEnd({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}), OneNote, OneNote});
    ASSERT_TRUE(isPlayableMidi(tune));
    for (std::size_t length = 0; length < tune.size(); ++length)
        EXPECT_FALSE(isPlayableMidi(std::span(tune).first(length))) << length;

    // Damaged copies: whatever the verdict, the check stays inside the bytes (the sanitizer build
    // proves it) and a file is never both damaged in its header tag and accepted.
    std::mt19937 random(7);
    // The seed is fixed and std::mt19937 gives the same sequence on every platform, so the round
    // number printed on failure leads back to the same bytes.
    for (int round = 0; round < 20000; ++round) {
        Bytes damaged = tune;
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < changes; ++i)
            damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
        const bool playable = isPlayableMidi(damaged);
        // The bytes are compared because a change may land elsewhere or write the value already
        // there. Damage outside the tag has no certain verdict: another pitch, for example, still
        // makes a playable tune.
        if (!std::equal(damaged.begin(), damaged.begin() + 4, tune.begin())) {
            EXPECT_FALSE(playable) << round;
        }
    }
}

TEST(SoundFont, RecognisesTheRiffFormOfASoundFont)
{
    struct Case {
        std::string name;
        std::string bytes;
        bool soundFont;
    };
    // The explicit lengths keep the zero bytes inside the literals. "header alone" declares a size
    // of 0x7FFFFFFF with 12 bytes present and is still accepted, so the declared size is not held
    // against the real one.
    const std::vector<Case> cases = {
        {"SoundFont", std::string("RIFF\x10\x00\x00\x00sfbkLIST", 16), true},
        {"header alone", std::string("RIFF\xff\xff\xff\x7fsfbk", 12), true},
        {"wave file", std::string("RIFF\x10\x00\x00\x00WAVEfmt ", 16), false},
        {"cut short", "RIFF\x10\x00", false},
        {"empty", "", false},
        {"MIDI file", std::string("MThd\x00\x00\x00\x06\x00\x01\x00\x01", 12), false},
    };
    for (const Case& c : cases) {
        const Bytes bytes(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(isSoundFont(bytes), c.soundFont) << c.name;
    }
}

// Goes from the highest byte down, shifting the earlier ones up: 44 AC 00 00 gives 0x0000AC44,
// which is 44100. at() throws when a field lies beyond the end, so a short wave fails the test
// instead of being read past its end.
std::uint32_t little(const Bytes& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes.at(at + static_cast<std::size_t>(i));
    return value;
}

TEST(MemoryWave, HoldsTheSamplesBehindAPcmHeader)
{
    const std::vector<std::int16_t> samples = {0, 1000, -1000, 32767, -32768, 5};
    const Bytes wave = makeWave(samples, 2, 44100);

    // Six samples of two bytes each follow the 44-byte header; with two channels they form three
    // frames.
    ASSERT_EQ(wave.size(), 44u + 12u);
    EXPECT_EQ(std::string(wave.begin(), wave.begin() + 4), "RIFF");
    // The RIFF size leaves out its own tag and size field: 56 - 8 = 48.
    EXPECT_EQ(little(wave, 4, 4), wave.size() - 8);
    EXPECT_EQ(std::string(wave.begin() + 8, wave.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(little(wave, 20, 2), 1u) << "PCM";
    EXPECT_EQ(little(wave, 22, 2), 2u) << "channels";
    EXPECT_EQ(little(wave, 24, 4), 44100u) << "rate";
    // 44100 frames of 2 channels with 2 bytes each make 176400 bytes a second.
    EXPECT_EQ(little(wave, 28, 4), 44100u * 4) << "bytes a second";
    EXPECT_EQ(little(wave, 32, 2), 4u) << "block";
    EXPECT_EQ(little(wave, 34, 2), 16u) << "bits";
    EXPECT_EQ(std::string(wave.begin() + 36, wave.begin() + 40), "data");
    EXPECT_EQ(little(wave, 40, 4), 12u);
    // The cast brings the sign back: -1000 is stored as 0xFC18, read as 64536, and becomes -1000
    // again in 16 bits.
    for (std::size_t i = 0; i < samples.size(); ++i)
        EXPECT_EQ(static_cast<std::int16_t>(little(wave, 44 + 2 * i, 2)), samples[i]) << i;
}

TEST(WaveCheck, OnlyAWaveWhoseChunksAreWholeGoesToTheDecoder)
{
    const std::vector<std::int16_t> samples = {0, 1000, -1000, 32767, -32768, 5};
    const Bytes wave = makeWave(samples, 2, 44100);
    // Patches the full wave first and sets the size afterwards, so offsets refer to the uncut
    // wave. The patch must fit inside it; an empty one makes this a plain cut.
    const auto edited = [&](std::size_t at, std::string_view bytes, std::size_t size) {
        Bytes copy = wave;
        std::copy(bytes.begin(), bytes.end(), copy.begin() + static_cast<std::ptrdiff_t>(at));
        copy.resize(size);
        return copy;
    };
    Bytes listFirst = edited(0, "", 12);
    // The literal is split because "\x00abc" would be read as one long hex escape. The length of 3
    // excludes the pad byte, so a reader that ignored the pad would look for the next tag one byte
    // early.
    const std::string list("LIST\x03\x00\x00\x00"
                           "abc\x00",
                           12);
    listFirst.insert(listFirst.end(), list.begin(), list.end());
    listFirst.insert(listFirst.end(), wave.begin() + 12, wave.end());
    // Both chunks stay whole and only their order is swapped: data at 36 to the end, then the
    // format from 12 to 36.
    Bytes dataFirst = edited(0, "", 12);
    dataFirst.insert(dataFirst.end(), wave.begin() + 36, wave.end());
    dataFirst.insert(dataFirst.end(), wave.begin() + 12, wave.begin() + 36);
    Bytes trailing = wave;
    trailing.insert(trailing.end(), {'j', 'u', 'n', 'k', 0xFF, 0xFF, 0xFF, 0xFF});

    // "pppp" read as a little-endian length is 0x70707070, or 1886417008 bytes. The cut at 36 ends
    // right after the format chunk, so no data chunk follows.
    const struct {
        const char* name;
        Bytes bytes;
        bool wave;
    } cases[] = {
        {"whole wave", wave, true},
        {"an odd chunk and its pad byte before the format", listFirst, true},
        {"a broken chunk after the samples", trailing, true},
        {"samples cut short", edited(0, "", wave.size() - 1), false},
        {"samples promising 1.9 GB", edited(40, "pppp", wave.size()), false},
        {"format chunk longer than the file", edited(16, "\xff\xff\xff\x7f", wave.size()), false},
        {"samples before the format", dataFirst, false},
        {"no samples", edited(0, "", 36), false},
        {"header alone", edited(0, "", 12), false},
        {"RIFF form of a SoundFont", edited(8, "sfbk", wave.size()), false},
        {"big-endian RIFX", edited(0, "RIFX", wave.size()), false},
        {"empty", {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isRiffWave(c.bytes), c.wave) << c.name;
}

TEST(MemoryWave, TheAlertBeepIsAShortAudibleToneWithSoftEdges)
{
    const Bytes beep = alertBeep();
    ASSERT_GT(beep.size(), 44u);
    const std::uint32_t rate = little(beep, 24, 4);
    ASSERT_EQ(little(beep, 22, 2), 1u);
    const std::size_t count = little(beep, 40, 4) / 2;
    // Guards the loop below, and together with the size check above ensures at least one sample
    // for front() and back().
    ASSERT_EQ(beep.size(), 44 + 2 * count);

    std::vector<int> samples;
    for (std::size_t i = 0; i < count; ++i)
        samples.push_back(static_cast<std::int16_t>(little(beep, 44 + 2 * i, 2)));
    const double seconds = static_cast<double>(count) / rate;
    EXPECT_NEAR(seconds, 0.2, 0.01);

    int peak = 0;
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        peak = std::max(peak, std::abs(samples[i]));
        // Adds one for each change of sign, with zero counted as positive.
        crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    }
    EXPECT_GT(peak, 8000);
    // A tone crosses zero twice in a period, so 176 crossings in 0.2 s give 176 / 0.4 = 440 Hz.
    // One crossing more or less moves the result by 2.5 Hz, well inside the tolerance.
    EXPECT_NEAR(crossings / (2.0 * seconds), 440.0, 15.0) << "pitch";
    EXPECT_LT(std::abs(samples.front()), 200);
    EXPECT_LT(std::abs(samples.back()), 200);
}

}  // namespace
}  // namespace prismvale::media
