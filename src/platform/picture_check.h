// Checks on the bytes of a picture file before it is decoded: what a decoder would show only in part.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace prismvale {

/* The largest picture file the game reads; its own pictures are a few kilobytes. */
inline constexpr std::size_t MaxPictureBytes = 16u << 20;

/* "" when `bytes` may be handed to a decoder, else why not. A Windows bitmap ("BM") must hold the
   whole of its pixel data, as its header gives it: a cut one would show as a part-black tile.
   Other formats are left to the decoder, which refuses what it cannot read. */
std::string pictureProblem(std::span<const std::uint8_t> bytes);

}  // namespace prismvale
