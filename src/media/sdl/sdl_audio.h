// Sound through SDL2_mixer: wave effects that play to their end, and one MIDI player per game window.
#pragma once

#include "media/media_files.h"
#include "media/sound_module.h"
#include "platform/services.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace prismvale::media {

/* The program's own default alert, played in place of a wave that cannot be played. */
inline constexpr std::string_view DefaultAlertFile = "Default.wav";
/* Frames of one mixer buffer (46 ms at 44.1 kHz): what a wave waits at most before it is mixed
   while the device is open (23 ms on average; a wave that opens the device is mixed at once). The
   device's thread wakes once for each, 22 times a second while the tune plays. */
inline constexpr int MixerBufferFrames = 2048;
/* Largest wave file read; a larger one cannot be played. */
inline constexpr std::size_t WaveFileLimit = 16u << 20;

class Mixer;

/* The sound device, opened on an audio thread of its own as soon as the object exists, so the
   first window does not wait for it; from then on it is open only while something plays (and for a
   moment after), so a game that is silent costs the sound system nothing. Waves are mixed on that
   thread in the order asked; tunes are loaded on a second, low-priority thread and rendered by
   FluidSynth under the waves, so a wave never waits behind a tune. These two threads are all it
   adds, besides SDL's own while the device is open, and each of their waits ends at once on
   shutdown. Without a device (no sound server, no card) everything stays silent, nothing waits
   and every call behaves as with a device; the libraries' own messages stay off the terminal, and
   one line says the game plays silently. Only one SdlAudio may exist at a time. */
class SdlAudio final : public Audio {
public:
    /* `programFolder` holds the default alert; `postToUi` delivers late music failures to the
       user-interface thread; `soundFont` is the MIDI synthesiser's instruments. */
    SdlAudio(std::string programFolder, PostToUi postToUi, std::string soundFont = std::string(TimGM6mbSoundFont));
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /* Plays the wave at `path` and returns when it has ended. A missing or unplayable wave (one
       that is no ordinary file, larger than WaveFileLimit or not a RIFF wave) plays the default
       alert of the program folder, or, when that is missing too, a short beep. */
    void playSync(const std::string& path) override;
    /* A player of MIDI files through the FluidSynth synthesiser. One tune sounds at a time:
       a player's "Play" takes the music over, and its "Close" stops only its own tune. "Open" reads the
       file (an ordinary file of at most MidiFileLimit bytes, read without ever blocking) and checks
       that it is a MIDI file with notes and that the SoundFont is there; "Play" hands the tune to
       the loading thread and returns at once. Only the latest start matters: a start still waiting
       when a newer one (or its player's "Close") comes is dropped. A start that still fails there
       (the synthesiser cannot load the SoundFont or read the tune) is reported through onStartFailed.
       Destroying a player stops its tune. */
    std::unique_ptr<MidiPlayer> createMidiPlayer() override;

    /* Waits until the device is open or found missing; true when sound is heard. */
    bool hasDevice();
    /* Waits until everything asked so far has been done, the loading of a tune included. */
    void waitIdle();
    /* Stops every sound and closes the device; from then on everything is silent. Runs once. */
    void shutdown();

private:
    std::shared_ptr<Mixer> mixer_;
};

}  // namespace prismvale::media
