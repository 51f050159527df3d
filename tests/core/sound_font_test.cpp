// The instruments a tune can select, and the SoundFont cut down to them: every kept preset must
// reach the same instruments, zones, generators, modulators and samples as in the whole file.
#include "media/sound_font.h"

#include "midi_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace prismvale::media {
namespace {

// Joins the bytes low byte first, so 00 3C reads as 0x3C00. A position past the end makes at()
// throw, which fails the running test instead of returning a made-up number. A count above 4 would
// shift past the 32 bits of the result.
std::uint32_t little(const Bytes& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    // The cast comes before the shift because a byte promotes to a signed int, and a top byte of
    // 0x80 or more shifted by 24 would not fit in one.
    for (int i = 0; i < count; ++i)
        value |= static_cast<std::uint32_t>(bytes.at(at + static_cast<std::size_t>(i))) << (8 * i);
    return value;
}

// The inverse of little(). Bits above the chosen count of bytes are dropped silently, so callers
// must pick a width that holds the value.
void putLittle(Bytes& out, std::uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

/* A RIFF chunk: tag, little-endian length, body. */
Bytes riffChunk(const std::string& tag, const Bytes& body)
{
    // Only the body is counted in the length, not the eight bytes of tag and length. RIFF pads an
    // odd body with one byte, which is not done here, so bodies must be even. Those built in these
    // tests are: their records take 38, 22, 10, 4 or 46 bytes.
    Bytes out(tag.begin(), tag.end());
    putLittle(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// The four-letter type is the start of the LIST body, so it counts in the length and the first
// inner chunk begins 12 bytes after the LIST tag. resolve() relies on that distance.
Bytes list(const std::string& type, const std::vector<Bytes>& chunks)
{
    Bytes body(type.begin(), type.end());
    for (const Bytes& chunk : chunks)
        body.insert(body.end(), chunk.begin(), chunk.end());
    return riffChunk("LIST", body);
}

// The field is always 20 bytes: a shorter name is filled up with zeros, a longer one is cut and
// then has no closing zero.
void putName(Bytes& out, const std::string& name)
{
    for (std::size_t i = 0; i < 20; ++i)
        out.push_back(i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0);
}

// Generators are pairs of operator and amount, written in the order given. Modulators are only
// counted here, since headerLists() makes up their contents.
struct Zone {
    std::vector<std::pair<std::uint16_t, std::uint16_t>> generators;
    int modulators = 0;
};
// Describes a preset or an instrument. Bank and program are written for presets only, so
// instruments leave them at 0.
struct Header {
    std::string name;
    int bank = 0;
    int program = 0;
    std::vector<Zone> zones;
};

// The amount of this generator is an index into the instrument list, and that of SampleGenerator
// an index into the sample headers. Other amounts are plain values, which is why resolve() treats
// these two apart.
constexpr std::uint16_t InstrumentGenerator = 41;
constexpr std::uint16_t SampleGenerator = 53;

/* Header, bag, modulator and generator lists of `headers` (presets when `presets`), terminals included. */
std::vector<Bytes> headerLists(const std::vector<Header>& headers, bool presets)
{
    // The three counters are the indexes of the next bag, generator and modulator. A record stores
    // only where its own entries start; they end where those of the next record start. In the
    // fixture below Piano has one zone and Strings three, so Strings stores bag 1 and Kit bag 4.
    Bytes names, bags, modulators, generators;
    int bag = 0, generator = 0, modulator = 0;
    const auto addHeader = [&](const std::string& name, int bank, int program) {
        putName(names, name);
        if (presets) {
            putLittle(names, static_cast<std::uint32_t>(program), 2);
            putLittle(names, static_cast<std::uint32_t>(bank), 2);
        }
        putLittle(names, static_cast<std::uint32_t>(bag), 2);
        // Fills a preset header up to 38 bytes: 20 of name, three 2-byte fields and these 12. An
        // instrument header stops at 22.
        if (presets)
            names.insert(names.end(), 12, 0);
    };
    for (const Header& header : headers) {
        addHeader(header.name, header.bank, header.program);
        for (const Zone& zone : header.zones) {
            // The bag must be written before the zone's own entries are counted, or it would point
            // behind them.
            putLittle(bags, static_cast<std::uint32_t>(generator), 2);
            putLittle(bags, static_cast<std::uint32_t>(modulator), 2);
            ++bag;
            for (const auto& [oper, amount] : zone.generators) {
                putLittle(generators, oper, 2);
                putLittle(generators, amount, 2);
                ++generator;
            }
            for (int m = 0; m < zone.modulators; ++m) {
                // The third field differs for each modulator of a list (960, 961, ...), so a
                // modulator taken from the wrong place shows up in the text resolve() makes.
                for (int field : {0x0502, 48, 960 + modulator, 0, 0})
                    putLittle(modulators, static_cast<std::uint32_t>(field), 2);
                ++modulator;
            }
        }
    }
    // The terminal header is no preset or instrument. It carries the total number of bags, which
    // gives the last real header its end; the terminal bag does the same for the last zone's
    // generators and modulators.
    addHeader(presets ? "EOP" : "EOI", 0, 0);
    putLittle(bags, static_cast<std::uint32_t>(generator), 2);
    putLittle(bags, static_cast<std::uint32_t>(modulator), 2);
    modulators.insert(modulators.end(), 10, 0);
    putLittle(generators, 0, 4);
    const std::string p = presets ? "p" : "i";
    return {riffChunk(presets ? "phdr" : "inst", names), riffChunk(p + "bag", bags), riffChunk(p + "mod", modulators),
            riffChunk(p + "gen", generators)};
}

/* A SoundFont of `presets` and `instruments` with three samples. */
Bytes soundFont(const std::vector<Header>& presets, const std::vector<Header>& instruments)
{
    Bytes samples;
    for (int i = 0; i < 3; ++i) {
        Bytes record;
        putName(record, "sample" + std::to_string(i));
        // Start, end, loop start, loop end and sample rate. Sample 2 runs from 200 to 290, inside
        // the 300 two-byte samples that the 600 bytes of the smpl chunk hold.
        for (std::uint32_t field : {i * 100u, i * 100u + 90u, i * 100u + 10u, i * 100u + 80u, 22050u})
            putLittle(record, field, 4);
        // These six bytes complete the 46 of a sample header, after 20 of name and five 4-byte
        // fields.
        record.insert(record.end(), {60, 0, 0, 0, 1, 0});
        samples.insert(samples.end(), record.begin(), record.end());
    }
    Bytes end;
    putName(end, "EOS");
    end.resize(46, 0);
    samples.insert(samples.end(), end.begin(), end.end());

    std::vector<Bytes> presetData = headerLists(presets, true);
    // The lists follow in the order phdr, pbag, pmod, pgen, inst, ibag, imod, igen, shdr. The
    // returned vector lives until the loop ends, so its chunks can be moved out.
    for (Bytes& chunk : headerLists(instruments, false))
        presetData.push_back(std::move(chunk));
    presetData.push_back(riffChunk("shdr", samples));
    const Bytes info = list("INFO", {riffChunk("ifil", {2, 0, 1, 0})});
    const Bytes sampleData = list("sdta", {riffChunk("smpl", Bytes(600, 7))});
    const Bytes pdta = list("pdta", presetData);
    Bytes body = {'s', 'f', 'b', 'k'};
    // The pdta list has to come last: a cut keeps the front of the file and replaces its end, and
    // resolve() reads chunks from there to the end of the file.
    for (const Bytes* part : {&info, &sampleData, &pdta})
        body.insert(body.end(), part->begin(), part->end());
    return riffChunk("RIFF", body);
}

/* What each preset of a SoundFont file sounds with, spelled out: its zones' generators and
   modulators, each instrument's in place of its index, each sample's header in place of its. */
std::map<Instrument, std::string> resolve(const Bytes& file)
{
    // Starts behind the RIFF tag, length and form type and steps over whole top-level chunks. The
    // walk ends only at the pdta list, so the file must have one.
    std::size_t at = 12;
    while (!(std::equal(file.begin() + static_cast<std::ptrdiff_t>(at), file.begin() + static_cast<std::ptrdiff_t>(at) + 4, "LIST")
             && std::equal(file.begin() + static_cast<std::ptrdiff_t>(at) + 8, file.begin() + static_cast<std::ptrdiff_t>(at) + 12, "pdta")))
        at += 8 + little(file, at + 4, 4);
    std::map<std::string, std::pair<std::size_t, std::size_t>> lists; // tag: first byte, length
    for (std::size_t p = at + 12; p < file.size(); p += 8 + little(file, p + 4, 4))
        lists[std::string(file.begin() + static_cast<std::ptrdiff_t>(p), file.begin() + static_cast<std::ptrdiff_t>(p) + 4)] = {p + 8, little(file, p + 4, 4)};
    const auto record = [&](const std::string& tag, std::size_t size, std::size_t i) { return lists.at(tag).first + i * size; };
    // Spells bytes out as decimal text, so that two records compare as strings and a mismatch can
    // be read in the test output.
    const auto bytes = [&](std::size_t from, std::size_t count) {
        std::ostringstream out;
        for (std::size_t i = 0; i < count; ++i)
            out << static_cast<int>(file.at(from + i)) << ',';
        return out.str();
    };
    // The zones of header `i` of a list whose records are `size` bytes with the bag index at `bagAt`.
    const auto zones = [&](const std::string& kind, std::size_t size, std::size_t bagAt, std::size_t i,
                           const std::function<std::string(std::uint32_t oper, std::uint32_t amount)>& generator) {
        const std::string headers = kind == "p" ? "phdr" : "inst";
        std::string out = bytes(record(headers, size, i), 20) + "{";
        // The end of the range is the bag index of header i + 1, so i must not be the terminal
        // header. The generator and modulator ranges below take their ends from the next bag in
        // the same way.
        for (auto bag = little(file, record(headers, size, i) + bagAt, 2); bag < little(file, record(headers, size, i + 1) + bagAt, 2); ++bag) {
            out += "[";
            for (auto g = little(file, record(kind + "bag", 4, bag), 2); g < little(file, record(kind + "bag", 4, bag + 1), 2); ++g)
                out += generator(little(file, record(kind + "gen", 4, g), 2), little(file, record(kind + "gen", 4, g) + 2, 2)) + ";";
            for (auto m = little(file, record(kind + "bag", 4, bag) + 2, 2); m < little(file, record(kind + "bag", 4, bag + 1) + 2, 2); ++m)
                out += "mod " + bytes(record(kind + "mod", 10, m), 10) + ";";
            out += "]";
        }
        return out + "}";
    };
    std::map<Instrument, std::string> presets;
    // The last record is the terminal header and is left out: 190 bytes of phdr are five records
    // and give four presets.
    for (std::size_t p = 0; p + 1 < lists.at("phdr").second / 38; ++p) {
        // The file stores the program at byte 20 and the bank at byte 22, the reverse of their
        // order in Instrument.
        const Instrument preset{static_cast<int>(little(file, record("phdr", 38, p) + 22, 2)),
                                static_cast<int>(little(file, record("phdr", 38, p) + 20, 2))};
        // zones() runs once for the preset and again, nested, for an instrument it names. Indexes
        // never reach the text, so a cut may renumber its instruments and samples and still
        // compare equal, while a changed amount, name or order of zones does not.
        presets[preset] = zones("p", 38, 24, p, [&](std::uint32_t oper, std::uint32_t amount) {
            if (oper != InstrumentGenerator)
                return std::to_string(oper) + "=" + std::to_string(amount);
            return "instrument " + zones("i", 22, 20, amount, [&](std::uint32_t o, std::uint32_t a) {
                       // The whole sample header goes into the text, offsets included, so a cut
                       // must leave a sample's position in the sample data as it was.
                       return o == SampleGenerator ? "sample " + bytes(record("shdr", 46, a), 46)
                                                   : std::to_string(o) + "=" + std::to_string(a);
                   });
        });
    }
    return presets;
}

/* Where the body of list `tag` of the preset data lies in `file`. */
std::size_t listBody(const Bytes& file, const std::string& tag)
{
    // Searches from the end, so the preset data at the back of the file is met before any equal
    // bytes in the sample data. The 8 added skips tag and length; a result of 0 means the tag was
    // not found.
    for (std::size_t at = file.size() - 4; at > 12; --at)
        if (std::equal(tag.begin(), tag.end(), file.begin() + static_cast<std::ptrdiff_t>(at)))
            return at + 8;
    return 0;
}

// The returned function refers to the bytes and does not copy them, so they must outlive it.
ReadAt reader(const Bytes& file)
{
    return [&file](std::uint64_t offset, std::span<std::uint8_t> out) {
        // The offset is tested first, because the subtraction would wrap around for one past the
        // end. With 100 bytes, 20 asked for at offset 90 are refused, since only 10 are left.
        if (offset > file.size() || out.size() > file.size() - offset)
            return false;
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(offset), out.size(), out.begin());
        return true;
    };
}

/* The file a synthesiser reads through a cut: the kept bytes with the new RIFF length, then the
   new preset data. */
Bytes assemble(const Bytes& file, const SoundFontCut& cut)
{
    // Bytes 4 to 7 are overwritten next, so the kept part must include at least the RIFF tag and
    // length.
    Bytes out(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(cut.keptBytes));
    for (int i = 0; i < 4; ++i)
        out[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(cut.riffLength >> (8 * i));
    out.insert(out.end(), cut.presets.begin(), cut.presets.end());
    return out;
}

// Puts the events in front of OneNote, which other cases use as a track by itself, so the result
// is a track too.
Bytes channelEvents(Bytes events)
{
    events.insert(events.end(), OneNote.begin(), OneNote.end());
    return events;
}

TEST(TuneInstruments, EachChannelsBanksAndProgramsWithTheSynthesisersStandIns)
{
    using List = std::vector<Instrument>;
    struct Case {
        std::string name;
        Bytes tune;
        std::optional<List> expected;
    };
    // Expected even when a program change comes before the first note, as the cases below show:
    // the presets a channel starts with stay in the list.
    const List start = {{0, 0}, {DrumBank, 0}};
    // The lists are compared element by element, so order and duplicates count: they ascend by
    // bank, then program, with the drum bank last. In the bank case, B1 sets controller 0 to 8
    // and, without a new status byte, controller 32 to 3; the 3 leaves no trace in the result. C1
    // 05 then adds program 5, giving 8:0 and 8:5 plus 0:5. On the drum channel, 0x19 adds program
    // 25 in the drum bank and nothing in bank 0. An empty optional means no list can be given.
    const std::vector<Case> cases = {
        {"notes only", midi({OneNote}), start},
        {"a program", midi({channelEvents({0x00, 0xC0, 0x05})}), List{{0, 0}, {0, 5}, {DrumBank, 0}}},
        // Bank 8 with either program the channel selects, each with its bank-0 stand-in.
        {"a bank and programs in running status",
         midi({channelEvents({0x00, 0xB1, 0x00, 0x08, 0x00, 0x20, 0x03, 0x00, 0xC1, 0x05})}),
         List{{0, 0}, {0, 5}, {8, 0}, {8, 5}, {DrumBank, 0}}},
        {"the drum channel ignores banks",
         midi({channelEvents({0x00, 0xB9, 0x00, 0x01, 0x00, 0xC9, 0x19})}), List{{0, 0}, {DrumBank, 0}, {DrumBank, 25}}},
        {"a program of another track", midi({OneNote, withEnd({0x00, 0xC2, 0x30})}), List{{0, 0}, {0, 48}, {DrumBank, 0}}},
        {"a system-exclusive message", midi({channelEvents({0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7})}), std::nullopt},
        {"not a tune", Bytes{'M', 'T', 'h', 'd'}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tuneInstruments(c.tune), c.expected) << c.name;
}

class SoundFontCutTest : public testing::Test {
protected:
    // Piano and a two-zone preset share instrument 0; the kit and an alternative bank have their own.
    const std::vector<Header> presets = {
        {"Piano", 0, 0, {{{{InstrumentGenerator, 0}}, 1}}},
        {"Strings", 0, 5, {{{{48, 3}}, 2}, {{{43, 0x3C00}, {InstrumentGenerator, 1}}, 0}, {{{InstrumentGenerator, 0}}, 1}}},
        {"Kit", DrumBank, 0, {{{{InstrumentGenerator, 3}}, 0}}},
        {"Strings 2", 8, 5, {{{{InstrumentGenerator, 2}}, 0}}},
    };
    // Sample 0 is shared by "piano" and "kit", sample 1 by the two strings instruments. The first
    // zone of "strings" names no sample, so zones without a link are covered too.
    const std::vector<Header> instruments = {
        {"piano", 0, 0, {{{{SampleGenerator, 0}}, 1}}},
        {"strings", 0, 0, {{{{8, 9000}}, 1}, {{{43, 0x3C00}, {SampleGenerator, 1}}, 2}}},
        {"strings 2", 0, 0, {{{{SampleGenerator, 1}}, 0}}},
        {"kit", 0, 0, {{{{SampleGenerator, 2}}, 0}, {{{SampleGenerator, 0}}, 3}}},
    };
    // Must stay below the two lists, since members are initialised in the order of their
    // declaration.
    const Bytes file = soundFont(presets, instruments);
};

TEST_F(SoundFontCutTest, KeepsTheWantedPresetsWholeAndNothingElse)
{
    const std::map<Instrument, std::string> whole = resolve(file);
    ASSERT_EQ(whole.size(), 4u);
    // The first choice needs instruments 1 and 0 and drops the preset in front of it; the last
    // needs 0 and 3, leaving a gap between them. Preset 99:99 is not in the font and must simply
    // be passed over.
    const std::vector<std::vector<Instrument>> keeps = {{{0, 5}}, {{0, 5}, {8, 5}, {99, 99}}, {{0, 0}, {DrumBank, 0}}};
    for (const auto& keep : keeps) {
        const auto cut = cutSoundFont(reader(file), file.size(), keep);
        ASSERT_TRUE(cut);
        const Bytes cutFile = assemble(file, *cut);
        // The RIFF length counts what follows the tag and the length itself, hence the 8.
        EXPECT_EQ(little(cutFile, 4, 4), cutFile.size() - 8) << "the RIFF length";
        // Built from the whole file's text for the wanted presets it has. Comparing entire maps
        // also catches a preset that should have been dropped.
        std::map<Instrument, std::string> expected;
        for (const Instrument& preset : keep)
            if (whole.contains(preset))
                expected[preset] = whole.at(preset);
        EXPECT_EQ(resolve(cutFile), expected);
        // The samples are read from the file itself: everything before the preset data stays.
        EXPECT_TRUE(std::equal(cutFile.begin() + 8, cutFile.begin() + static_cast<std::ptrdiff_t>(cut->keptBytes), file.begin() + 8));
    }
}

TEST_F(SoundFontCutTest, AFileNotLaidOutAsTheFormatSaysIsLoadedWhole)
{
    const std::vector<Instrument> keep = {{0, 5}};
    // Shows that the undamaged file can be cut with this choice, so a refusal below comes from the
    // change a case makes.
    ASSERT_TRUE(cutSoundFont(reader(file), file.size(), keep));
    const auto changed = [&](std::size_t at, std::uint8_t value) {
        Bytes damaged = file;
        damaged.at(at) = value;
        return damaged;
    };
    const std::size_t phdr = listBody(file, "phdr");
    const std::size_t pbag = listBody(file, "pbag");
    const std::size_t pgen = listBody(file, "pgen");
    struct Case {
        std::string name;
        Bytes file;
        std::vector<Instrument> keep;
    };
    // Ten bytes are added and the RIFF length is corrected to match, leaving the place of the
    // chunk as the only thing wrong. Its low byte is enough: 1466 (0x05BA) becomes 1476 (0x05C4),
    // with no carry. A fixture of another size might need the higher bytes as well.
    Bytes chunkAfter = file;
    for (std::uint8_t byte : riffChunk("junk", {1, 2}))
        chunkAfter.push_back(byte);
    chunkAfter[4] = static_cast<std::uint8_t>(chunkAfter.size() - 8);
    Bytes cutShort(file.begin(), file.end() - 10);
    // Offsets count records from the list bodies. phdr + 38 + 24 is the bag index of Strings,
    // normally 1: 9 lies behind the next preset's 4, and 200 behind the whole list. pbag + 4 is
    // the generator index of the second bag. Generator 3 names an instrument, and 4 is the first
    // index past the real ones, that of the terminal record. phdr - 4 and phdr - 8 are the chunk's
    // length and tag; 37 is no multiple of 38.
    const std::vector<Case> cases = {
        {"every preset kept", file, {{0, 0}, {0, 5}, {8, 5}, {DrumBank, 0}}},
        {"no wanted preset in it", file, {{1, 1}}},
        {"a RIFF length that is not the file's", changed(4, static_cast<std::uint8_t>(file[4] + 2)), keep},
        {"no SoundFont", changed(8, 'x'), keep},
        {"a chunk after the preset data", chunkAfter, keep},
        {"a file cut short", cutShort, keep},
        {"preset bags out of order", changed(phdr + 38 + 24, 9), keep},
        {"a bag past its list", changed(phdr + 38 + 24, 200), keep},
        {"generators out of order", changed(pbag + 4, 50), keep},
        // The generator of the kept preset's second zone that names its instrument.
        {"an instrument past its list", changed(pgen + 3 * 4 + 2, 4), keep},
        {"a list of broken records", changed(phdr - 4, 37), keep},
        {"a list of the wrong name", changed(phdr - 8, 'x'), keep},
    };
    for (const Case& c : cases) {
        // The reader refuses anything outside the file, as a failed read of the real file would.
        EXPECT_FALSE(cutSoundFont(reader(c.file), c.file.size(), c.keep)) << c.name;
        // With the size given one too high, the RIFF length plus 8 no longer matches it, whatever
        // else the case changes.
        EXPECT_FALSE(cutSoundFont(reader(c.file), c.file.size() + 1, c.keep)) << c.name << ", larger than its RIFF form";
    }
    const ReadAt failing = [](std::uint64_t, std::span<std::uint8_t>) { return false; };
    EXPECT_FALSE(cutSoundFont(failing, file.size(), keep)) << "a file that cannot be read";
}

TEST(SoundFontCut, TheGameTuneKeepsItsInstrumentsExactlyAndLittleElse)
{
    const std::filesystem::path fontPath = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    // The font belongs to the system, not to the test data, so a machine without it skips the test
    // instead of failing it.
    if (!std::filesystem::is_regular_file(fontPath))
        GTEST_SKIP() << "no " << fontPath;
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const Bytes font = read(fontPath);
    const auto instruments = tuneInstruments(read(std::filesystem::path(PRISMVALE_RESOURCES_DIR) / "Mid3.mid"));
    ASSERT_TRUE(instruments);
    const auto cut = cutSoundFont(reader(font), font.size(), *instruments);
    ASSERT_TRUE(cut);
    const Bytes cutFile = assemble(font, *cut);
    const std::map<Instrument, std::string> whole = resolve(font);
    const std::map<Instrument, std::string> kept = resolve(cutFile);
    // The list may name presets the font lacks, and those are left out of the comparison. For the
    // others at() throws if the cut lost one.
    for (const Instrument& instrument : *instruments) {
        if (whole.contains(instrument)) {
            EXPECT_EQ(kept.at(instrument), whole.at(instrument)) << instrument.bank << ":" << instrument.program;
        }
    }
    // Integer division rounds down: a font of 130 presets would allow at most 15 in the cut. The
    // second limit compares the new preset data with the old, which is the file from keptBytes to
    // its end.
    EXPECT_LT(kept.size(), whole.size() / 8) << "the tune's presets are a few of the General MIDI set";
    // The synthesiser's structures grow with the zones' generators: most of them go.
    EXPECT_LT(cut->presets.size(), (font.size() - cut->keptBytes) / 3);
}

}  // namespace
}  // namespace prismvale::media
