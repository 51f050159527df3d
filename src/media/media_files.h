// Checks of the music and SoundFont files, and wave files made in memory.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace prismvale::media {

/* True when `bytes` is a well-formed Standard MIDI File that sounds at least one note (a note-on
   with a non-zero velocity). A file that is cut short, has a broken chunk or an event the format
   does not allow is not playable. */
bool isPlayableMidi(std::span<const std::uint8_t> bytes);

/* True when `header` (the first 12 bytes of a file, or more) starts a SoundFont 2 file:
   "RIFF", a length, then "sfbk". */
bool isSoundFont(std::span<const std::uint8_t> header);

/* A mono or stereo 16-bit PCM wave file at `rate` samples a second holding `samples`
   (interleaved when stereo). */
std::vector<std::uint8_t> makeWave(std::span<const std::int16_t> samples, int channels, int rate);

/* The short alert the program plays when neither a wave nor its default alert file can be played:
   a 440 Hz tone of 0.2 s with soft edges, mono, 22050 Hz. */
std::vector<std::uint8_t> alertBeep();

}  // namespace prismvale::media
