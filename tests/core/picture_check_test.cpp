// Picture bytes that a decoder would show only in part are refused before decoding.
#include "platform/picture_check.h"

#include <gtest/gtest.h>

#include <vector>

namespace prismvale {
namespace {

/* A 24-bit bitmap of `width` x `height` with the header Windows writes (54 bytes, then the rows). */
std::vector<std::uint8_t> bitmap(int width, int height)
{
    const int row = (width * 24 + 31) / 32 * 4;
    std::vector<std::uint8_t> bytes(54 + static_cast<std::size_t>(row * (height < 0 ? -height : height)), 0x80);
    const auto put = [&](std::size_t at, std::uint32_t value, int size) {
        for (int k = 0; k < size; ++k)
            bytes[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(value >> (8 * k));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, static_cast<std::uint32_t>(bytes.size()), 4);
    put(6, 0, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(width), 4);
    put(22, static_cast<std::uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(30, 0, 4);
    put(34, 0, 4);
    return bytes;
}

TEST(PictureCheck, CutOrEmptyBitmapsAreRefusedWholeOnesAndOtherFormatsPass)
{
    const auto tile = bitmap(17, 17);
    ASSERT_EQ(tile.size(), 938u) << "the size of the game's own tiles";
    auto topDown = bitmap(17, -17);
    // Copied short rather than popped: g++ 12 warns falsely (-Warray-bounds) about pop_back on a copy.
    const std::vector<std::uint8_t> oneByteShort(tile.begin(), tile.end() - 1);
    auto hugeClaim = tile;
    hugeClaim[18] = 0xFF;
    hugeClaim[19] = 0xFF;
    hugeClaim[20] = 0xFF;
    hugeClaim[21] = 0x7F;
    const std::vector<std::uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0};

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"whole tile", tile, true},
        {"top-down rows", topDown, true},
        {"one byte short", oneByteShort, false},
        {"header only", std::vector<std::uint8_t>(tile.begin(), tile.begin() + 54), false},
        {"cut in the header", std::vector<std::uint8_t>(tile.begin(), tile.begin() + 20), false},
        {"width of two billion", hugeClaim, false},
        {"empty", {}, false},
        {"not a bitmap: left to the decoder", gif, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pictureProblem(c.bytes).empty(), c.accepted) << pictureProblem(c.bytes);
    }
}

}  // namespace
}  // namespace prismvale
