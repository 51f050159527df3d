// GameSettings: the program-wide settings record that both game windows share. Never saved.
#pragma once

#include <cstdint>

namespace prismvale {

struct GameSettings {
    std::int16_t colorCount = 0;        /* 6..9 colours of Vuz Ezer; 0 until the first new game makes it 9 */
    std::int16_t backgroundPicture = 0; /* 0 no board picture, 1 the default picture */
    std::uint8_t cursorStyle = 0;       /* 1 default arrow, 2 hand, 3 block */
    bool musicOn = false;               /* music of Vuz Ezer */
    bool soundOn = false;               /* sound effects of Vuz Ezer */
    bool musicOnB = false;              /* music of Blocks */
    bool soundOnB = false;              /* sound effects of Blocks */
    std::int16_t musicTicks = 0;        /* ticks since the music was last started; one counter for both windows */
};

}  // namespace prismvale
