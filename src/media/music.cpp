// Sound effects and the background tune: the rules every game window follows to play them.
#include "media/music.h"

namespace prismvale::media {

void Playsound(WavePlayer& player, std::string_view folder, std::string_view file)
{
    player.playSync(dataPath(folder, file));
}

bool startMusic(MidiPlayer& player, std::string_view folder, bool& musicSwitch)
{
    const bool started = player.close()
        && player.open(std::string(MusicDevice), dataPath(folder, MusicFile), MidiOptions{})
        && player.play();
    if (!started) {
        musicSwitch = false;
        player.close();
    }
    return started;
}

void PlaymusicB(MidiPlayer& player, std::string_view folder, bool& musicOnB, TimerState& Timer4)
{
    if (startMusic(player, folder, musicOnB))
        Timer4.start();
}

}  // namespace prismvale::media
