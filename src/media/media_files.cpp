// Checks of the music and SoundFont files, and wave files made in memory.
#include "media/media_files.h"

#include "platform/regular_file.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

namespace prismvale::media {

namespace {

/* Reads numbers and variable-length quantities from a span, never past its end. */
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool atEnd() const { return position_ >= bytes_.size(); }
    // Cannot wrap below zero: `position_` moves only after a check against what is left, in `take`
    // by the caller.
    std::size_t left() const { return bytes_.size() - position_; }

    // The most significant byte comes first, as MIDI stores numbers: 01 E0 gives 480. When too few
    // bytes are left, none is consumed.
    std::optional<std::uint32_t> big(int count)
    {
        if (left() < static_cast<std::size_t>(count))
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 8) | bytes_[position_++];
        return value;
    }
    std::optional<std::uint32_t> little(int count)
    {
        if (left() < static_cast<std::size_t>(count))
            return std::nullopt;
        std::uint32_t value = 0;
        // Each byte is widened before the shift; as a plain int, a high byte shifted by 24 would
        // reach the sign bit.
        for (int i = 0; i < count; ++i)
            value |= static_cast<std::uint32_t>(bytes_[position_++]) << (8 * i);
        return value;
    }
    std::optional<std::uint8_t> byte()
    {
        if (atEnd())
            return std::nullopt;
        return bytes_[position_++];
    }
    /* A variable-length quantity of at most four bytes. */
    std::optional<std::uint32_t> quantity()
    {
        // Seven bits per byte, the high bit meaning that more follow: 81 48 gives (1 << 7) | 0x48
        // = 200.
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto next = byte();
            if (!next)
                return std::nullopt;
            value = (value << 7) | (*next & 0x7Fu);
            if ((*next & 0x80u) == 0)
                return value;
        }
        // The fourth byte still announced another.
        return std::nullopt;
    }
    bool skip(std::size_t count)
    {
        // Compared with what is left rather than added to the position, so a huge length from the
        // file cannot overflow.
        if (left() < count)
            return false;
        position_ += count;
        return true;
    }
    // Moves past the tag only when it matches; callers rely on this to try another tag or skip the
    // four bytes themselves.
    bool tagIs(std::string_view tag)
    {
        if (left() < tag.size())
            return false;
        for (std::size_t i = 0; i < tag.size(); ++i)
            if (bytes_[position_ + i] != static_cast<std::uint8_t>(tag[i]))
                return false;
        position_ += tag.size();
        return true;
    }
    // Does no check of its own: the caller must first make sure that `count` is at most `left()`.
    std::span<const std::uint8_t> take(std::size_t count)
    {
        const auto part = bytes_.subspan(position_, count);
        position_ += count;
        return part;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

/* Walks the events of one track, handing its messages to `message` (see walkMidi). False when
   the track is malformed. */
bool walkTrack(std::span<const std::uint8_t> track, const MidiMessage& message)
{
    Reader events(track);
    // Zero means there is no status to repeat, which no real status byte can be.
    std::uint8_t running = 0;
    while (!events.atEnd()) {
        // The delta time before each event is checked for form and dropped; only the messages
        // matter here.
        if (!events.quantity())
            return false;
        const auto first = events.byte();
        if (!first)
            return false;
        if (*first < 0xF0) {
            // A data byte in place of a status repeats the last channel message's status.
            const bool repeated = *first < 0x80;
            if (repeated && running == 0)
                return false;
            const std::uint8_t status = repeated ? running : *first;
            running = status;
            const auto kind = static_cast<std::uint8_t>(status & 0xF0);
            // Program change (0xC0) and channel pressure (0xD0) carry one data byte, the other
            // channel messages two.
            const int dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            // With a repeated status the byte already read is the first data byte. After 90 3C 40,
            // the bytes 00 3E 40 are a delta time of 0 and then the message 90 3E 40.
            std::uint8_t data[2] = {repeated ? *first : std::uint8_t{0}, 0};
            for (int i = repeated ? 1 : 0; i < dataBytes; ++i) {
                const auto value = events.byte();
                if (!value || *value >= 0x80)
                    return false;
                data[i] = *value;
            }
            message(status, data[0], data[1]);
            continue;
        }
        // Meta and system-exclusive events end the repetition: a data byte straight after one
        // makes the track malformed.
        running = 0;
        if (*first == 0xFF) {
            const auto type = events.byte();
            const auto length = events.quantity();
            if (!type || !length || !events.skip(*length))
                return false;
            // End of track: whatever follows in the chunk is not looked at.
            if (*type == 0x2F)
                return true;
        } else if (*first == 0xF0 || *first == 0xF7) {
            const auto length = events.quantity();
            if (!length || !events.skip(*length))
                return false;
            message(0xF0, 0, 0);
        } else {
            return false;
        }
    }
    // A track that runs out exactly between two events is accepted without an end-of-track event.
    return true;
}

}  // namespace

bool walkMidi(std::span<const std::uint8_t> bytes, const MidiMessage& message)
{
    Reader file(bytes);
    if (!file.tagIs("MThd"))
        return false;
    const auto headerLength = file.big(4);
    // The three 16-bit fields need six bytes; a longer header is accepted and its extra bytes are
    // skipped below.
    if (!headerLength || *headerLength < 6)
        return false;
    const auto format = file.big(2);
    const auto tracks = file.big(2);
    if (!format || *format > 2 || !tracks || *tracks == 0 || !file.big(2) || !file.skip(*headerLength - 6))
        return false;
    int tracksRead = 0;
    while (!file.atEnd() && tracksRead < static_cast<int>(*tracks)) {
        const bool isTrack = file.tagIs("MTrk");
        // A chunk of another kind still has its tag unread here. It is passed over by its length
        // and does not count as a track.
        if (!isTrack && !file.skip(4))
            return false;
        const auto length = file.big(4);
        // This check is what allows the unchecked `take` below.
        if (!length || file.left() < *length)
            return false;
        const auto chunk = file.take(*length);
        if (!isTrack)
            continue;
        if (!walkTrack(chunk, message))
            return false;
        ++tracksRead;
    }
    // Fewer tracks than the header promises is a failure; bytes after the last promised track are
    // ignored.
    return tracksRead == static_cast<int>(*tracks);
}

bool isPlayableMidi(std::span<const std::uint8_t> bytes)
{
    bool note = false;
    const bool wellFormed = walkMidi(bytes, [&](std::uint8_t status, std::uint8_t, std::uint8_t velocity) {
        // The mask drops the channel, so 0x95 counts as a note-on; one with velocity 0 is a
        // note-off.
        note = note || ((status & 0xF0) == 0x90 && velocity > 0);
    });
    // Both are needed: a note may have been seen before a later event or track turned out to be
    // broken.
    return wellFormed && note;
}

bool isSoundFont(std::span<const std::uint8_t> header)
{
    Reader file(header);
    return file.tagIs("RIFF") && file.skip(4) && file.tagIs("sfbk");
}

bool isRiffWave(std::span<const std::uint8_t> bytes)
{
    Reader file(bytes);
    if (!file.tagIs("RIFF") || !file.skip(4) || !file.tagIs("WAVE"))
        return false;
    // The decoder makes room for a chunk as long as its header says before it reads a byte of it:
    // each chunk up to the samples must be in the file.
    bool format = false;
    while (!file.atEnd()) {
        const bool isFormat = file.tagIs("fmt ");
        // Tried only when "fmt " did not match, since a match has already consumed the tag.
        const bool isData = !isFormat && file.tagIs("data");
        if (!isFormat && !isData && !file.skip(4))
            return false;
        const auto length = file.little(4);
        if (!length || !file.skip(*length))
            return false;
        // The samples end the search, and are accepted only if a format chunk came before them.
        if (isData)
            return format;
        format = format || isFormat;
        // A missing pad byte at the very end is harmless to ignore: the reader is then at its end
        // and the loop stops.
        file.skip(*length % 2); /* chunks are padded to an even length */
    }
    return false;
}

std::optional<std::vector<std::uint8_t>> readTune(const std::string& fileName, const std::string& soundFont)
{
    std::vector<std::uint8_t> tune;
    std::vector<std::uint8_t> header;
    // One byte past the limit tells a file that is too large from one that just fits.
    if (!readRegularFile(fileName, MidiFileLimit + 1, tune).empty() || tune.size() > MidiFileLimit
        || !isPlayableMidi(tune) || !readRegularFile(soundFont, 12, header).empty() || !isSoundFont(header))
        return std::nullopt;
    return tune;
}

void appendLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int count)
{
    // 22050 is 0x5622, so a `count` of 2 appends 22 56. `count` must not exceed 4, the width of
    // `value`.
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::vector<std::uint8_t> makeWave(std::span<const std::int16_t> samples, int channels, int rate)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    // The headers take 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk, 8 before the
    // samples.
    out.reserve(44 + dataBytes);
    for (char c : std::string_view("RIFF"))
        out.push_back(static_cast<std::uint8_t>(c));
    // The RIFF length leaves out its own tag and length field: 44 - 8 = 36, plus the samples.
    appendLittle(out, 36 + dataBytes, 4);
    for (char c : std::string_view("WAVEfmt "))
        out.push_back(static_cast<std::uint8_t>(c));
    appendLittle(out, 16, 4);
    appendLittle(out, 1, 2); // PCM
    appendLittle(out, static_cast<std::uint32_t>(channels), 2);
    appendLittle(out, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame: 44100 and 2 for mono at 22050, as the alert uses.
    appendLittle(out, static_cast<std::uint32_t>(rate * channels * 2), 4);
    appendLittle(out, static_cast<std::uint32_t>(channels * 2), 2);
    appendLittle(out, 16, 2);
    for (char c : std::string_view("data"))
        out.push_back(static_cast<std::uint8_t>(c));
    appendLittle(out, dataBytes, 4);
    // The cast keeps the bit pattern of negative samples: -2 is stored as FE FF.
    for (std::int16_t sample : samples)
        appendLittle(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

std::vector<std::uint8_t> alertBeep()
{
    constexpr int Rate = 22050;
    constexpr int Length = Rate / 5;
    constexpr int Edge = Rate / 100;
    constexpr double Pi = 3.14159265358979323846;
    std::vector<std::int16_t> samples(Length);
    for (int i = 0; i < Length; ++i) {
        // Rises from 0 over the first 220 samples and falls back to 0 at the last, so the tone
        // does not click: sample 110 has half the level.
        const double edge = std::min(1.0, std::min(i, Length - 1 - i) / static_cast<double>(Edge));
        samples[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(std::lround(12000.0 * edge * std::sin(2.0 * Pi * 440.0 * i / Rate)));
    }
    return makeWave(samples, 1, Rate);
}

}  // namespace prismvale::media
