// Fuzz target: the check of the tune file and of the SoundFont's header before either reaches the synthesiser.
#include "media/media_files.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    if (prismvale::media::isPlayableMidi(bytes)) {
        // The check stops after the tracks the header counts: what follows them changes nothing.
        std::vector<std::uint8_t> longer(bytes.begin(), bytes.end());
        longer.insert(longer.end(), {'M', 'T', 'r', 'k', 0xFF, 0xFF, 0xFF, 0xFF});
        if (!prismvale::media::isPlayableMidi(longer)) {
            std::fprintf(stderr, "broken: bytes after the last track made a playable tune unplayable\n");
            std::abort();
        }
    }
    // A SoundFont is a RIFF form and a tune starts "MThd": no file is both.
    if (prismvale::media::isSoundFont(bytes) && prismvale::media::isPlayableMidi(bytes)) {
        std::fprintf(stderr, "broken: a file taken for both a SoundFont and a tune\n");
        std::abort();
    }
    return 0;
}
