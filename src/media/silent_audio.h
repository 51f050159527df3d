// The sound output used when there is no sound device: everything succeeds and nothing is heard.
#pragma once

#include "platform/services.h"

namespace prismvale::media {

class SilentAudio final : public Audio {
public:
    void playSync(const std::string&) override {}
    std::unique_ptr<MidiPlayer> createMidiPlayer() override;
};

}  // namespace prismvale::media
