// The sound output the windows are given at start-up: it answers at once and hands everything to
// the real sound output once that is loaded, after the first window is on screen.
#pragma once

#include "media/sound_module.h"
#include "platform/services.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace prismvale::media {

class ProxyMidiPlayer;

/* Stands in for the sound output until `load` has made the real one. Before that, "Open" checks
   the tune as the real player would (so it fails as early and as often), "Play" notes the start,
   and the first wave asked for loads the real output on the spot and plays, in order. Once
   loaded, each player that was playing starts its tune on its real player, and every call is
   handed over. When the real output cannot be made, all stays silent as without a device. */
class AudioProxy final : public Audio {
public:
    using Loader = std::function<std::unique_ptr<Audio>()>;

    /* `loader` makes the real sound output, or null; `postToUi` delivers late failures; tunes are
       checked against `soundFont`. */
    AudioProxy(Loader loader, PostToUi postToUi, std::string soundFont);
    ~AudioProxy() override;

    /* Makes the real sound output now, unless that was done before; runs once. */
    void load();
    /* True once `load` has run. */
    bool loaded() const { return loaded_; }
    /* Stops every sound and drops the real output; from then on everything is silent. */
    void shutdown();

    void playSync(const std::string& path) override;
    std::unique_ptr<MidiPlayer> createMidiPlayer() override;

private:
    friend class ProxyMidiPlayer;

    Loader loader_;
    PostToUi postToUi_;
    std::string soundFont_;
    bool loaded_ = false;
    bool shutDown_ = false;
    std::unique_ptr<Audio> real_;
    std::vector<ProxyMidiPlayer*> players_; /* live players, told when the real output arrives */
};

}  // namespace prismvale::media
