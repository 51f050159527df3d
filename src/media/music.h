// Sound effects and the background tune: the rules every game window follows to play them.
#pragma once

#include "platform/services.h"

#include <string>
#include <string_view>

namespace prismvale::media {

inline constexpr std::string_view MusicFile = "\\Mid3.mid";
inline constexpr std::string_view MusicDevice = "Sequencer";

/* Plays a wave file of the program folder and returns when it has ended. */
void Playsound(WavePlayer& player, std::string_view folder, std::string_view file);

/* Restarts the background tune from its beginning on `player`. When a command fails the rest is
   skipped, `musicSwitch` is turned off and "Close" is sent; nothing is shown. Returns true when
   the tune was started. */
bool startMusic(MidiPlayer& player, std::string_view folder, bool& musicSwitch);

/* The Blocks window's music start: restarts the tune on its player and enables `Timer4`. When the
   start fails, `musicOnB` is turned off, "Close" is sent and `Timer4` keeps its state. */
void PlaymusicB(MidiPlayer& player, std::string_view folder, bool& musicOnB, TimerState& Timer4);

}  // namespace prismvale::media
