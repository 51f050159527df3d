// The sound output the windows are given at start-up: it answers at once and hands everything to
// the real sound output once that is loaded, after the first window is on screen.
#include "media/audio_proxy.h"

#include "media/media_files.h"

#include <algorithm>

namespace prismvale::media {

class ProxyMidiPlayer final : public MidiPlayer {
public:
    explicit ProxyMidiPlayer(AudioProxy& owner) : owner_(&owner)
    {
        if (owner.real_)
            real_ = owner.real_->createMidiPlayer();
        owner.players_.push_back(this);
    }

    ~ProxyMidiPlayer() override
    {
        if (owner_)
            std::erase(owner_->players_, this);
    }

    bool close() override
    {
        ++commands_;
        if (real_)
            return real_->close();
        opened_.clear();
        playing_ = false;
        paused_ = false;
        return true;
    }

    void pause() override
    {
        if (real_)
            real_->pause();
        else
            paused_ = playing_;
    }

    void resume() override
    {
        if (real_)
            real_->resume();
        paused_ = false;
    }

    bool open(const std::string& deviceType, const std::string& fileName, MidiOptions options) override
    {
        ++commands_;
        if (real_)
            return real_->open(deviceType, fileName, options);
        opened_.clear();
        playing_ = false;
        if (deviceType != "Sequencer" || !readTune(fileName, owner_ ? owner_->soundFont_ : std::string()))
            return false;
        opened_ = fileName;
        options_ = options;
        return true;
    }

    bool play() override
    {
        ++commands_;
        if (real_)
            return real_->play();
        if (opened_.empty())
            return false;
        playing_ = owner_ && !owner_->shutDown_;
        return true;
    }

    void onStartFailed(std::function<void()> handler) override
    {
        startFailed_ = std::move(handler);
        if (real_)
            real_->onStartFailed(startFailed_);
    }

    /* The real output is there: the player takes its real player and starts what it was playing. */
    void attach(Audio& real)
    {
        real_ = real.createMidiPlayer();
        if (startFailed_)
            real_->onStartFailed(startFailed_);
        if (!playing_)
            return;
        playing_ = false;
        if (real_->close() && real_->open("Sequencer", opened_, options_) && real_->play()) {
            // A game paused before the sound output came keeps its tune held.
            if (paused_)
                real_->pause();
            paused_ = false;
            return;
        }
        // The tune went bad since "Open" said yes: a start that failed after "Play" returned, told
        // between two events like the real player's reports.
        const unsigned command = commands_;
        if (owner_ && owner_->postToUi_)
            owner_->postToUi_([this, command, alive = std::weak_ptr<bool>(alive_)] {
                if (!alive.expired() && commands_ == command && startFailed_)
                    startFailed_();
            });
    }

    /* The output is gone: the real player goes with it and everything is silent. */
    void detach()
    {
        real_.reset();
        playing_ = false;
    }

    void ownerGone() { owner_ = nullptr; }

private:
    AudioProxy* owner_;
    std::unique_ptr<MidiPlayer> real_;
    std::function<void()> startFailed_;
    std::string opened_; /* the opened file before the real output is there; empty while closed */
    MidiOptions options_;
    bool playing_ = false;
    bool paused_ = false; /* the game was paused while the tune only waited for the real output */
    unsigned commands_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

AudioProxy::AudioProxy(Loader loader, PostToUi postToUi, std::string soundFont)
    : loader_(std::move(loader)), postToUi_(std::move(postToUi)), soundFont_(std::move(soundFont))
{
}

AudioProxy::~AudioProxy()
{
    shutdown();
    for (ProxyMidiPlayer* player : players_)
        player->ownerGone();
}

void AudioProxy::load()
{
    if (loaded_ || shutDown_)
        return;
    loaded_ = true;
    real_ = loader_ ? loader_() : nullptr;
    loader_ = nullptr;
    if (!real_)
        return;
    // A copy: a player's start may end up deleting players through a late report, never here.
    const std::vector<ProxyMidiPlayer*> players = players_;
    for (ProxyMidiPlayer* player : players)
        player->attach(*real_);
}

void AudioProxy::shutdown()
{
    shutDown_ = true;
    loader_ = nullptr;
    for (ProxyMidiPlayer* player : players_)
        player->detach();
    real_.reset();
}

void AudioProxy::playSync(const std::string& path)
{
    load();
    if (real_)
        real_->playSync(path);
}

std::unique_ptr<MidiPlayer> AudioProxy::createMidiPlayer()
{
    return std::make_unique<ProxyMidiPlayer>(*this);
}

}  // namespace prismvale::media
