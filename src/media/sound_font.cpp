// A SoundFont cut down to the instruments one tune can select.
#include "media/sound_font.h"

#include "media/media_files.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

namespace prismvale::media {

// Works out which bank and program pairs a MIDI tune can select, then builds a smaller preset
// section for a SoundFont that holds only those presets and the instruments they name.
// tuneInstruments gives a sorted list, and cutSoundFont needs that order for its binary search.
// The cut reads the file through a callback, checks the index chains between the lists, copies the
// kept records with new indexes, and leaves the bytes before the preset data as they are. Either
// function answers nullopt when it cannot give a reliable result.
std::optional<std::vector<Instrument>> tuneInstruments(std::span<const std::uint8_t> tune)
{
    constexpr int Channels = 16;
    // Counted from 0, so this is the channel that MIDI documents number 10.
    constexpr int DrumChannel = 9;
    // Every channel starts on bank 0, program 0; what each may come to is every bank it selects
    // with every program it selects, whatever the order of the tracks' events.
    std::array<std::set<int>, Channels> banks;
    std::array<std::set<int>, Channels> programs;
    for (int c = 0; c < Channels; ++c) {
        banks[c] = {0};
        programs[c] = {0};
    }
    bool exclusive = false;
    const bool wellFormed = walkMidi(tune, [&](std::uint8_t status, std::uint8_t first, std::uint8_t second) {
        // The low four bits carry the channel: status 0xC3 is a program change on channel 3. For
        // the 0xF0 group they mean something else, and that case does not use them.
        const int channel = status & 0x0F;
        switch (status & 0xF0) {
        case 0xB0:
            if (first == 0) // bank select, its first byte
                banks[channel].insert(second);
            break;
        case 0xC0:
            programs[channel].insert(first);
            break;
        // What such a message does to the instruments is not followed here, so one of them is
        // enough to give up on a list for the tune.
        case 0xF0:
            exclusive = true;
            break;
        default:
            break;
        }
    });
    if (!wellFormed || exclusive)
        return std::nullopt;
    std::set<Instrument> wanted;
    for (int c = 0; c < Channels; ++c) {
        for (int program : programs[c]) {
            if (c == DrumChannel) {
                // Bank selects do not change the drum channel's bank.
                wanted.insert({DrumBank, program});
                // Program 0 of the drum bank is kept as well, as the kit to fall back on when the
                // SoundFont lacks the selected one.
                wanted.insert({DrumBank, 0});
                continue;
            }
            // Each bank is crossed with each program, as the order of events is not tracked. A
            // channel that selects bank 8 and program 5 has banks {0, 8} and programs {0, 5},
            // which gives (0,0), (0,5), (8,0) and (8,5).
            for (int bank : banks[c])
                wanted.insert({bank, program});
            // These two are fallbacks for a pair the SoundFont does not hold: the same program on
            // bank 0, then the first program. The set drops the repeats.
            wanted.insert({0, program});
            wanted.insert({0, 0});
        }
    }
    return std::vector<Instrument>(wanted.begin(), wanted.end());
}

namespace {

// Reads `count` bytes, at most 4, lowest byte first: 0x2C 0x01 gives 0x2C + 0x100 = 300. The range
// is not checked here, so callers must have made sure that the bytes exist.
std::uint32_t little(std::span<const std::uint8_t> bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<std::uint32_t>(bytes[at + static_cast<std::size_t>(i)]) << (8 * i);
    return value;
}

// Overwrites bytes that are already in `out` and does not grow it; bits above `count` bytes are
// dropped.
void putLittle(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The size is compared first, so a tag that would run past the end is a plain mismatch and no byte
// outside is read.
bool tagIs(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag)
{
    return bytes.size() >= at + tag.size() && std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

/* One list of fixed-size records of the preset data, its last record the terminal one. */
struct Records {
    // A view only: the buffer behind it must outlive the Records and must not be resized.
    std::span<const std::uint8_t> bytes;
    std::size_t size = 0; /* bytes of a record */

    // Includes the terminal record, so a list of n real entries counts n + 1.
    std::size_t count() const { return bytes.size() / size; }
    std::span<const std::uint8_t> at(std::size_t i) const { return bytes.subspan(i * size, size); }
    std::uint32_t field(std::size_t i, std::size_t offset, int count) const { return little(at(i), offset, count); }
};

/* The nine lists of the preset data, in the order the format gives them. */
constexpr std::array<std::pair<std::string_view, std::size_t>, 9> PresetLists = {{
    {"phdr", 38}, {"pbag", 4}, {"pmod", 10}, {"pgen", 4},
    {"inst", 22}, {"ibag", 4}, {"imod", 10}, {"igen", 4}, {"shdr", 46},
}};
// Used as indexes into the lists read by cutSoundFont, so the order must stay that of PresetLists.
enum List { Phdr, Pbag, Pmod, Pgen, Inst, Ibag, Imod, Igen, Shdr };

/* The generator that names a preset zone's instrument. */
constexpr std::uint32_t InstrumentGenerator = 41;

/* Headers (presets or instruments) with their bags, generators and modulators: true when every
   header's first bag, and every bag's first generator and modulator, runs in order within its list. */
bool indexesInOrder(const Records& headers, std::size_t bagField, const Records& bags, const Records& generators,
                    const Records& modulators)
{
    for (std::size_t i = 0; i < headers.count(); ++i) {
        const auto bag = headers.field(i, bagField, 2);
        if (bag >= bags.count() || (i > 0 && bag < headers.field(i - 1, bagField, 2)))
            return false;
    }
    // The terminal header must point at the terminal bag. Together with the rising order this lets
    // copyHeaders read record i + 1 as the end of record i without leaving the list.
    if (headers.field(headers.count() - 1, bagField, 2) != bags.count() - 1)
        return false;
    for (std::size_t i = 0; i < bags.count(); ++i) {
        const auto generator = bags.field(i, 0, 2);
        const auto modulator = bags.field(i, 2, 2);
        if (generator >= generators.count() || modulator >= modulators.count())
            return false;
        if (i > 0 && (generator < bags.field(i - 1, 0, 2) || modulator < bags.field(i - 1, 2, 2)))
            return false;
    }
    // The same rule one level down: the terminal bag points at the terminal generator and the
    // terminal modulator.
    return bags.field(bags.count() - 1, 0, 2) == generators.count() - 1
        && bags.field(bags.count() - 1, 2, 2) == modulators.count() - 1;
}

/* New header, bag, generator and modulator lists holding the headers `keep` (in their order),
   their bags and what those hold; `generator` may change a generator record as it is copied. */
struct Copied {
    std::vector<std::uint8_t> headers, bags, generators, modulators;
};
// Relies on indexesInOrder having accepted these lists, and on `keep` not naming the terminal
// header, because the end of each header's bags is read from the header after it.
Copied copyHeaders(const Records& headers, std::size_t bagField, const Records& bags, const Records& generators,
                   const Records& modulators, const std::vector<std::size_t>& keep,
                   const std::function<void(std::vector<std::uint8_t>&, std::size_t)>& generator)
{
    Copied out;
    const auto copy = [](std::vector<std::uint8_t>& to, const Records& from, std::size_t first, std::size_t last) {
        const auto part = from.bytes.subspan(first * from.size, (last - first) * from.size);
        to.insert(to.end(), part.begin(), part.end());
    };
    const auto bagCount = [&] { return static_cast<std::uint32_t>(out.bags.size() / bags.size); };
    const auto addBag = [&](std::uint32_t firstGenerator, std::uint32_t firstModulator) {
        appendLittle(out.bags, firstGenerator, 2);
        appendLittle(out.bags, firstModulator, 2);
    };
    for (std::size_t header : keep) {
        const std::size_t at = out.headers.size();
        copy(out.headers, headers, header, header + 1);
        // The copied header still carries its old bag index. Its new one is the number of bags
        // written so far: if the first kept header has 2 bags, it gets 0 and the next one gets 2.
        putLittle(out.headers, at + bagField, bagCount(), 2);
        const std::size_t firstBag = headers.field(header, bagField, 2);
        const std::size_t endBag = headers.field(header + 1, bagField, 2);
        for (std::size_t bag = firstBag; bag < endBag; ++bag) {
            // Taken before the generators are copied, so it is the index that the first of them
            // will have in the new list.
            const auto newGenerator = static_cast<std::uint32_t>(out.generators.size() / generators.size);
            addBag(newGenerator, static_cast<std::uint32_t>(out.modulators.size() / modulators.size));
            const std::size_t firstGenerator = bags.field(bag, 0, 2);
            const std::size_t endGenerator = bags.field(bag + 1, 0, 2);
            copy(out.generators, generators, firstGenerator, endGenerator);
            // The callback receives a byte offset into the new list, not a record index.
            for (std::size_t g = 0; g < endGenerator - firstGenerator; ++g)
                generator(out.generators, (newGenerator + g) * generators.size);
            copy(out.modulators, modulators, bags.field(bag, 2, 2), bags.field(bag + 1, 2, 2));
        }
    }
    // The terminal records close each list.
    const std::size_t at = out.headers.size();
    copy(out.headers, headers, headers.count() - 1, headers.count());
    putLittle(out.headers, at + bagField, bagCount(), 2);
    // Must come before the two copies below: the current sizes are then the indexes that the
    // terminal generator and modulator are about to take.
    addBag(static_cast<std::uint32_t>(out.generators.size() / generators.size),
           static_cast<std::uint32_t>(out.modulators.size() / modulators.size));
    copy(out.generators, generators, generators.count() - 1, generators.count());
    copy(out.modulators, modulators, modulators.count() - 1, modulators.count());
    return out;
}

}  // namespace

// `keep` must be sorted. On success the new file is the first keptBytes of the old one followed by
// `presets`, with riffLength as its new RIFF length; nothing is written here.
std::optional<SoundFontCut> cutSoundFont(const ReadAt& read, std::uint64_t fileSize, std::span<const Instrument> keep)
{
    // The RIFF form: "RIFF", its length (the rest of the file), "sfbk", then lists; the preset
    // data is the last of them.
    std::array<std::uint8_t, 12> header{};
    if (fileSize < header.size() || fileSize > 0xFFFFFFFFu || !read(0, header) || !tagIs(header, 0, "RIFF")
        || !tagIs(header, 8, "sfbk") || little(header, 4, 4) != fileSize - 8)
        return std::nullopt;
    std::uint64_t at = header.size();
    std::optional<std::uint64_t> presetsAt;
    // Stops when no full 12-byte list header fits any more, and after 64 chunks, so a file of
    // countless tiny chunks cannot cause endless reads.
    for (int chunks = 0; at + header.size() <= fileSize && chunks < 64; ++chunks) {
        if (!read(at, header))
            return std::nullopt;
        // Chunks of odd length are followed by a pad byte: one of length 5 at offset 12 puts the
        // next at 12 + 8 + 5 + 1 = 26.
        const std::uint64_t next = at + 8 + little(header, 4, 4) + (little(header, 4, 4) & 1);
        if (tagIs(header, 0, "LIST") && tagIs(header, 8, "pdta")) {
            // The preset data must reach exactly to the end of the file, since the cut replaces
            // everything from its start onward.
            if (at + 8 + little(header, 4, 4) != fileSize)
                return std::nullopt;
            presetsAt = at;
            break;
        }
        at = next;
    }
    if (!presetsAt)
        return std::nullopt;
    // `header` still holds the list header that ended the loop. Its length counts the 4 bytes of
    // "pdta", hence the lower limit before the subtraction below.
    const std::uint32_t presetsLength = little(header, 4, 4);
    if (presetsLength < 4 || presetsLength > PresetDataLimit)
        return std::nullopt;
    std::vector<std::uint8_t> presetData(presetsLength - 4);
    if (!read(*presetsAt + 12, presetData))
        return std::nullopt;

    // The nine lists, each a whole number of records with at least the terminal one.
    std::array<Records, PresetLists.size()> lists;
    std::size_t offset = 0;
    for (std::size_t i = 0; i < PresetLists.size(); ++i) {
        const auto& [tag, size] = PresetLists[i];
        if (!tagIs(presetData, offset, tag) || presetData.size() < offset + 8)
            return std::nullopt;
        const std::uint32_t length = little(presetData, offset + 4, 4);
        // The first test cannot wrap, because the check above made sure that 8 bytes follow the
        // offset. A 76-byte phdr passes as 2 records, one preset and the terminal one; an empty
        // list is refused.
        if (length > presetData.size() - offset - 8 || length % size != 0 || length < size)
            return std::nullopt;
        lists[i] = {std::span<const std::uint8_t>(presetData).subspan(offset + 8, length), size};
        // No pad byte is needed, as all nine record sizes are even.
        offset += 8 + length;
    }
    if (offset != presetData.size())
        return std::nullopt;
    const Records& presets = lists[Phdr];
    const Records& instruments = lists[Inst];
    if (!indexesInOrder(presets, 24, lists[Pbag], lists[Pgen], lists[Pmod])
        || !indexesInOrder(instruments, 20, lists[Ibag], lists[Igen], lists[Imod]))
        return std::nullopt;

    // The presets to keep, and the instruments their zones name.
    std::vector<std::size_t> keptPresets;
    std::set<std::size_t> usedInstruments;
    for (std::size_t p = 0; p + 1 < presets.count(); ++p) {
        // In a preset record the program is at offset 20 and the bank at 22, while Instrument
        // takes the bank first.
        const Instrument preset{static_cast<int>(presets.field(p, 22, 2)), static_cast<int>(presets.field(p, 20, 2))};
        if (!std::binary_search(keep.begin(), keep.end(), preset))
            continue;
        keptPresets.push_back(p);
        const auto& bags = lists[Pbag];
        // The bags of a preset lie side by side, and so do their generators, so one run from its
        // first generator to the first of the next preset covers all its zones.
        for (std::size_t g = bags.field(presets.field(p, 24, 2), 0, 2); g < bags.field(presets.field(p + 1, 24, 2), 0, 2); ++g) {
            if (lists[Pgen].field(g, 0, 2) != InstrumentGenerator)
                continue;
            const std::size_t instrument = lists[Pgen].field(g, 2, 2);
            // The terminal record is not an instrument, so naming it or anything beyond it refuses
            // the file.
            if (instrument + 1 >= instruments.count())
                return std::nullopt;
            usedInstruments.insert(instrument);
        }
    }
    // With no match there would be nothing to play, and with all presets matched the cut would
    // gain nothing.
    if (keptPresets.empty() || keptPresets.size() + 1 == presets.count())
        return std::nullopt;
    const std::vector<std::size_t> keptInstruments(usedInstruments.begin(), usedInstruments.end());
    // Maps old instrument numbers to new ones: with 3, 7 and 12 kept, newIndex[7] is 1. Entries of
    // dropped instruments stay 0 and are not looked up, since each instrument named by a kept
    // preset was collected above.
    std::vector<std::uint32_t> newIndex(instruments.count());
    for (std::size_t i = 0; i < keptInstruments.size(); ++i)
        newIndex[keptInstruments[i]] = static_cast<std::uint32_t>(i);

    const Copied newPresets = copyHeaders(presets, 24, lists[Pbag], lists[Pgen], lists[Pmod], keptPresets,
                                          [&](std::vector<std::uint8_t>& generators, std::size_t record) {
                                              if (little(generators, record, 2) == InstrumentGenerator)
                                                  putLittle(generators, record + 2, newIndex[little(generators, record + 2, 2)], 2);
                                          });
    // Instrument generators are copied unchanged: the sample numbers in them stay right because
    // the shdr list is written out whole.
    const Copied newInstruments = copyHeaders(instruments, 20, lists[Ibag], lists[Igen], lists[Imod], keptInstruments,
                                              [](std::vector<std::uint8_t>&, std::size_t) {});

    std::vector<std::uint8_t> out = {'L', 'I', 'S', 'T', 0, 0, 0, 0, 'p', 'd', 't', 'a'};
    // Must follow PresetLists, where modulators come before generators, the reverse of the order
    // in Copied. The ninth list, shdr, has no entry here.
    const std::array<const std::vector<std::uint8_t>*, 8> made = {
        &newPresets.headers,     &newPresets.bags,     &newPresets.modulators,     &newPresets.generators,
        &newInstruments.headers, &newInstruments.bags, &newInstruments.modulators, &newInstruments.generators};
    for (std::size_t i = 0; i < PresetLists.size(); ++i) {
        const std::string_view tag = PresetLists[i].first;
        out.insert(out.end(), tag.begin(), tag.end());
        if (i == Shdr) {
            appendLittle(out, static_cast<std::uint32_t>(lists[Shdr].bytes.size()), 4);
            out.insert(out.end(), lists[Shdr].bytes.begin(), lists[Shdr].bytes.end());
        } else {
            appendLittle(out, static_cast<std::uint32_t>(made[i]->size()), 4);
            out.insert(out.end(), made[i]->begin(), made[i]->end());
        }
    }
    // Fills in the length left as zero above; it leaves out the 8 bytes of the tag and of the
    // length itself.
    putLittle(out, 4, static_cast<std::uint32_t>(out.size() - 8), 4);
    SoundFontCut cut;
    cut.keptBytes = *presetsAt;
    cut.presets = std::move(out);
    // Set last, once the two parts that make up the new file are in place.
    cut.riffLength = static_cast<std::uint32_t>(cut.size() - 8);
    return cut;
}

}  // namespace prismvale::media
