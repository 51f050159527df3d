// Checks on the bytes of a picture file before it is decoded: what a decoder would show only in part.
#include "platform/picture_check.h"

#include <cstdlib>

namespace prismvale {

namespace {

std::uint32_t le(std::span<const std::uint8_t> bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int k = size - 1; k >= 0; --k)
        value = (value << 8) | bytes[at + static_cast<std::size_t>(k)];
    return value;
}

constexpr std::uint32_t CoreHeader = 12; /* the old OS/2 header: 16-bit sizes */
constexpr std::uint32_t Rgb = 0, Bitfields = 3, AlphaBitfields = 6;

}  // namespace

std::string pictureProblem(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return "the file is empty";
    if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M')
        return {};
    if (bytes.size() < 26)
        return "the bitmap ends inside its header";
    const std::uint64_t pixelsAt = le(bytes, 10, 4);
    const std::uint32_t headerSize = le(bytes, 14, 4);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = Rgb;
    std::uint64_t imageSize = 0;
    if (headerSize == CoreHeader) {
        width = le(bytes, 18, 2);
        height = le(bytes, 20, 2);
        bitCount = le(bytes, 24, 2);
    } else {
        if (bytes.size() < 38)
            return "the bitmap ends inside its header";
        width = static_cast<std::int32_t>(le(bytes, 18, 4));
        height = static_cast<std::int32_t>(le(bytes, 22, 4));
        bitCount = le(bytes, 28, 2);
        compression = le(bytes, 30, 4);
        imageSize = le(bytes, 34, 4);
    }
    std::uint64_t pixelBytes = 0;
    if (compression == Rgb || compression == Bitfields || compression == AlphaBitfields) {
        if (width <= 0 || height == 0 || bitCount == 0 || bitCount > 32)
            return "the bitmap's header is damaged";
        // Rows are padded to whole 32-bit words.
        const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
        pixelBytes = rowBytes * static_cast<std::uint64_t>(std::llabs(height));
    } else {
        pixelBytes = imageSize; /* compressed: its size, when the header gives it */
    }
    if (pixelsAt + pixelBytes > bytes.size())
        return "the bitmap's pixel data ends early";
    return {};
}

}  // namespace prismvale
