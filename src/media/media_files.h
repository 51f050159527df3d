// Checks of the music and SoundFont files, and wave files made in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace prismvale::media {

inline constexpr std::string_view TimGM6mbSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
/* Largest MIDI file read; a larger one cannot be played. */
inline constexpr std::size_t MidiFileLimit = 4u << 20;

/* The tune a MIDI player's "Open" of `fileName` plays with the instruments of `soundFont`: the
   file must be an ordinary file of at most MidiFileLimit bytes and a playable MIDI file, and the
   SoundFont must be an ordinary file that starts like one. Neither is ever waited for (a FIFO or
   a device is refused at once). Nothing when the tune cannot sound. */
std::optional<std::vector<std::uint8_t>> readTune(const std::string& fileName, const std::string& soundFont);

/* A message of a MIDI file: its status byte, then its one or two data bytes (the second 0 when it has
   one). A system-exclusive message comes as status 0xF0 alone. */
using MidiMessage = std::function<void(std::uint8_t status, std::uint8_t first, std::uint8_t second)>;

/* Hands every channel and system-exclusive message of the Standard MIDI File `bytes` to `message`,
   track by track, each up to its end-of-track event. False, midway, when the file is not
   well-formed: cut short, a broken chunk, or an event the format does not allow. */
bool walkMidi(std::span<const std::uint8_t> bytes, const MidiMessage& message);

/* True when `bytes` is a well-formed Standard MIDI File that sounds at least one note (a note-on
   with a non-zero velocity). A file that is cut short, has a broken chunk or an event the format
   does not allow is not playable. */
bool isPlayableMidi(std::span<const std::uint8_t> bytes);

/* True when `header` (the first 12 bytes of a file, or more) starts a SoundFont 2 file:
   "RIFF", a length, then "sfbk". */
bool isSoundFont(std::span<const std::uint8_t> header);

/* True when `bytes`, a whole file, is a wave the decoder may be given: "RIFF", a length, "WAVE",
   then chunks that each lie whole in the file, a format chunk ("fmt ") first, up to and with the
   samples ("data"). A wave cut short in its samples cannot be played, like a cut bitmap: the
   decoder would make room for all the samples the header promises. */
bool isRiffWave(std::span<const std::uint8_t> bytes);

/* Appends the `count` low bytes of `value` to `out`, the least significant first, as RIFF files
   store numbers. */
void appendLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int count);

/* A mono or stereo 16-bit PCM wave file at `rate` samples a second holding `samples`
   (interleaved when stereo). */
std::vector<std::uint8_t> makeWave(std::span<const std::int16_t> samples, int channels, int rate);

/* The short alert the program plays when neither a wave nor its default alert file can be played:
   a 440 Hz tone of 0.2 s with soft edges, mono, 22050 Hz. */
std::vector<std::uint8_t> alertBeep();

}  // namespace prismvale::media
