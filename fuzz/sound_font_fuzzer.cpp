// Fuzz target: the instruments a tune can select, and the cut of a SoundFont down to some of them.
// The first byte picks what to keep; the rest is the file. A cut must be a SoundFont that the same
// cut keeps whole.
#include "media/sound_font.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

using prismvale::media::Instrument;

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// The reader captures the span, not the bytes behind it, so the vector or input it was made from
// has to outlive it.
prismvale::media::ReadAt reader(std::span<const std::uint8_t> file)
{
    return [file](std::uint64_t offset, std::span<std::uint8_t> out) {
        // The offset is tested first so that the subtraction cannot wrap below zero; adding offset
        // and length instead could overflow for a huge offset. With a file of 10 bytes, offset 8
        // and length 3, 3 > 2 refuses the read.
        if (offset > file.size() || out.size() > file.size() - offset)
            return false;
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(offset), out.size(), out.begin());
        return true;
    };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace prismvale::media;
    const std::span<const std::uint8_t> bytes(data, size);
    if (const auto instruments = tuneInstruments(bytes)) {
        require(std::is_sorted(instruments->begin(), instruments->end())
                    && std::adjacent_find(instruments->begin(), instruments->end()) == instruments->end(),
                "the instruments are not sorted or repeat");
        // The binary search relies on the order required just above.
        for (const Instrument start : {Instrument{0, 0}, Instrument{DrumBank, 0}})
            require(std::binary_search(instruments->begin(), instruments->end(), start), "a channel's first instrument is missing");
    }
    if (size == 0)
        return 0;
    const std::array<std::vector<Instrument>, 3> keeps = {{{{0, 0}}, {{0, 0}, {DrumBank, 0}}, {{0, 5}, {8, 5}, {DrumBank, 1}}}};
    // A first byte of 4 gives 4 % 3 = 1, the list with {0, 0} and {DrumBank, 0}.
    const std::vector<Instrument>& keep = keeps[data[0] % keeps.size()];
    const auto file = bytes.subspan(1);
    const auto cut = cutSoundFont(reader(file), file.size(), keep);
    if (!cut)
        return 0;
    // A RIFF length leaves out the 8 bytes of the form's tag and the length itself. The bound on
    // keptBytes must hold before the copy below, which would otherwise run past the input.
    require(cut->keptBytes <= file.size() && cut->riffLength == cut->size() - 8, "the cut's lengths do not add up");
    std::vector<std::uint8_t> cutFile(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(cut->keptBytes));
    // The length is stored lowest byte first: 0x00012345 becomes 45 23 01 00 at offsets 4 to 7.
    for (int i = 0; i < 4; ++i)
        cutFile[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(cut->riffLength >> (8 * i));
    cutFile.insert(cutFile.end(), cut->presets.begin(), cut->presets.end());
    // No result is the right outcome here: the same list finds nothing more to drop.
    require(!cutSoundFont(reader(cutFile), cutFile.size(), keep), "a cut is not a SoundFont that keeps all it holds");
    return 0;
}
