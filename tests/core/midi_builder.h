// Standard MIDI Files made in memory for the tests of the music checks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace prismvale::media {

using Bytes = std::vector<std::uint8_t>;

/* A chunk: its tag, its length big-endian, its body. */
inline Bytes tagged(const std::string& tag, const Bytes& body)
{
    Bytes out(tag.begin(), tag.end());
    const auto n = static_cast<std::uint32_t>(body.size());
    for (int shift : {24, 16, 8, 0})
        out.push_back(static_cast<std::uint8_t>(n >> shift));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

/* A MIDI file of the given track bodies; the header says `tracks.size()` tracks. */
inline Bytes midi(const std::vector<Bytes>& tracks, std::uint8_t format = 1)
{
    Bytes file = tagged("MThd", {0, format, 0, static_cast<std::uint8_t>(tracks.size()), 0x01, 0xE0});
    for (const Bytes& track : tracks) {
        const Bytes chunk = tagged("MTrk", track);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

inline const Bytes EndOfTrack = {0x00, 0xFF, 0x2F, 0x00};

inline Bytes withEnd(Bytes events)
{
    events.insert(events.end(), EndOfTrack.begin(), EndOfTrack.end());
    return events;
}

inline const Bytes OneNote = withEnd({0x00, 0x90, 0x3C, 0x64, 0x83, 0x60, 0x80, 0x3C, 0x00});

}  // namespace prismvale::media
