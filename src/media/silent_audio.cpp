// The sound output used when there is no sound device: everything succeeds and nothing is heard.
#include "media/silent_audio.h"

namespace prismvale::media {

namespace {

class SilentMidiPlayer final : public MidiPlayer {
public:
    bool close() override { return true; }
    bool open(const std::string&, const std::string&, MidiOptions) override { return true; }
    bool play() override { return true; }
};

}  // namespace

std::unique_ptr<MidiPlayer> SilentAudio::createMidiPlayer()
{
    return std::make_unique<SilentMidiPlayer>();
}

}  // namespace prismvale::media
