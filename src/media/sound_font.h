// A SoundFont cut down to the instruments one tune can select: the synthesiser builds a structure
// for every preset, zone and generator of the SoundFont it loads, some 8 MB for the whole General
// MIDI set, while a tune plays with a handful of instruments.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace prismvale::media {

/* A preset of a SoundFont: its bank and program number. */
struct Instrument {
    int bank = 0;
    int program = 0;
    friend auto operator<=>(const Instrument&, const Instrument&) = default;
};

/* The bank of the drum kits, which MIDI channel 10 plays. */
inline constexpr int DrumBank = 128;

/* Every instrument that `tune`, a playable MIDI file, can select on a synthesiser that chooses its
   banks the GS way (bank select's first byte; channel 10 plays the drum bank), with the ones the
   synthesiser takes in place of an instrument its SoundFont lacks (program 0 of the drum bank for a
   missing kit; bank 0's program, then its program 0, for any other) and the ones every channel
   has before the tune selects any. Sorted, without repeats. Nothing when the tune is no playable
   MIDI file, or may choose otherwise: a system-exclusive message can turn any channel into drums. */
std::optional<std::vector<Instrument>> tuneInstruments(std::span<const std::uint8_t> tune);

/* Largest preset data a SoundFont may have for a cut; a larger one is loaded whole. */
inline constexpr std::uint32_t PresetDataLimit = 16u << 20;

/* A SoundFont with only some of its presets: the file's first `keptBytes` bytes as they are, except
   its RIFF length, which becomes `riffLength`, followed by `presets`, a new preset data list
   ("LIST" ... "pdta") in place of the file's last chunk. The samples and their headers stay where
   and as they are, so the synthesiser reads them from the file itself. */
struct SoundFontCut {
    std::uint64_t keptBytes = 0;
    std::uint32_t riffLength = 0;
    std::vector<std::uint8_t> presets;

    std::uint64_t size() const { return keptBytes + presets.size(); }
};

/* Reads `out.size()` bytes of the file from `offset`; false when it cannot. */
using ReadAt = std::function<bool(std::uint64_t offset, std::span<std::uint8_t> out)>;

/* The SoundFont of `fileSize` bytes that `read` reads, cut down to the presets in `keep` and the
   instruments and zones they use. Nothing when the file is not a SoundFont laid out as the format
   describes it (the preset data last, each list whole and its indexes in order), when none of
   `keep` is in it, or when the cut would keep it all: the synthesiser then loads the file itself,
   and judges it. */
std::optional<SoundFontCut> cutSoundFont(const ReadAt& read, std::uint64_t fileSize, std::span<const Instrument> keep);

}  // namespace prismvale::media
