// Fuzz target: a sound file as the game plays it: the wave check, then SDL_mixer's decoder on the bytes in memory.
#include "media/media_files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // No sound card is needed: SDL's dummy output converts to the format the game opens.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "no audio output: %s\n", SDL_GetError());
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!prismvale::media::isRiffWave({data, size}))
        return -1; /* never decoded by the game: not worth keeping */
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
    if (chunk != nullptr) {
        // Every sample of the decoded wave is read, as the mixer would.
        volatile std::uint8_t sum = 0;
        for (Uint32 i = 0; i < chunk->alen; ++i)
            sum = static_cast<std::uint8_t>(sum + chunk->abuf[i]);
        Mix_FreeChunk(chunk);
    }
    return 0;
}
