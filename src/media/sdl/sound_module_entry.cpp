// The entry of the sound module: the SDL sound output.
#include "media/sdl/sdl_audio.h"
#include "media/sound_module.h"

extern "C" __attribute__((visibility("default"))) prismvale::Audio* prismvale_create_sound(
    const prismvale::media::SoundSetup& setup)
{
    return new prismvale::media::SdlAudio(setup.dataFolder, setup.postToUi);
}
