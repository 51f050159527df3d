// Sound through SDL2_mixer: wave effects that play to their end, and one MIDI player per game window.
#pragma once

#include "shell/services.h"

#include <memory>
#include <string>
#include <string_view>

namespace prismvale::media {

inline constexpr std::string_view TimGM6mbSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
/* The program's own default alert, played in place of a wave that cannot be played. */
inline constexpr std::string_view DefaultAlertFile = "Default.wav";
/* Frames of one mixer buffer (23 ms at 44.1 kHz): what a sound waits at most before it is mixed. */
inline constexpr int MixerBufferFrames = 1024;

class Mixer;

/* The sound device, opened on an audio thread of its own as soon as the object exists, so the
   first window does not wait for it. All mixer work happens on that thread, in the order asked.
   Without a device (no sound server, no card) everything stays silent, nothing waits and every
   call behaves as with a device. Only one SdlAudio may exist at a time. */
class SdlAudio final : public Audio {
public:
    /* `programFolder` holds the default alert; `soundFont` is the MIDI synthesiser's instruments. */
    explicit SdlAudio(std::string programFolder, std::string soundFont = std::string(TimGM6mbSoundFont));
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /* Plays the wave at `path` and returns when it has ended. A missing or unplayable wave plays
       the default alert of the program folder, or, when that is missing too, a short beep. */
    void playSync(const std::string& path) override;
    /* A player of MIDI files through the FluidSynth synthesiser. The mixer has one music stream:
       a player's "Play" takes it over, and its "Close" stops only its own tune. "Open" checks
       that the file is a MIDI file with notes and that the SoundFont is there; "Play" halts,
       frees, loads the file afresh and plays it on the audio thread, and returns at once. A start
       that still fails there (the file cannot be loaded, or the synthesiser ends it at once) is
       reported by the player's next "Close". Destroying a player stops its tune. */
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
