// Sound through SDL2_mixer: wave effects that play to their end, and one MIDI player per game window.
#include "media/sdl/sdl_audio.h"

#include "media/media_files.h"
#include "platform/regular_file.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace prismvale::media {

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

constexpr int SampleRate = 44100;
/* How long a wave may overrun its own length before playSync gives up waiting for it. */
constexpr auto WaveGrace = std::chrono::seconds(2);
/* How long a music start waits for the mixer to render the tune twice. */
constexpr auto RenderWait = std::chrono::seconds(1);

/* The file's bytes when it is an ordinary file of at most `limit` bytes; read without blocking. */
std::optional<Bytes> readBounded(const std::string& path, std::size_t limit)
{
    Bytes bytes;
    if (!readRegularFile(path, limit + 1, bytes).empty() || bytes.size() > limit)
        return std::nullopt;
    return bytes;
}

}  // namespace

/* One start of the tune, as "Play" handed it to the loading thread. */
struct MusicStart {
    int player = 0;
    std::shared_ptr<const Bytes> tune;
    std::function<void()> failed; /* runs on the loading thread when the start fails */
};

/* The audio thread, the tune-loading thread and everything they own. Members marked
   `audio thread` are touched by that thread only, `music thread` by the loading thread only. */
class Mixer {
public:
    Mixer(std::string folder, PostToUi postToUi, std::string soundFont)
        : folder_(std::move(folder)), soundFont_(std::move(soundFont)), postToUi_(std::move(postToUi)),
          opened_(openedPromise_.get_future().share())
    {
        post([this] { openDevice(); });
        thread_ = std::thread([this] { loop(); });
        musicThread_ = std::thread([this] { musicLoop(); });
    }

    ~Mixer() { stop(); }

    /* Queues `job` for the audio thread; once stopped, jobs are dropped. */
    void post(std::function<void()> job)
    {
        std::lock_guard lock(mutex_);
        if (!stopping_)
            jobs_.push_back(std::move(job));
        wake_.notify_one();
    }

    /* Queues `job` and waits until it has run or was dropped. */
    void run(std::function<void()> job)
    {
        // A dropped job releases the promise, which wakes the waiter too.
        auto done = std::make_shared<std::promise<void>>();
        auto finished = done->get_future();
        post([job = std::move(job), done = std::move(done)] {
            job();
            done->set_value();
        });
        finished.wait();
    }

    /* Hands a start to the loading thread; it replaces a start still waiting there. */
    void startMusic(MusicStart start)
    {
        std::lock_guard lock(musicMutex_);
        if (!musicStopping_)
            wantedStart_ = std::move(start);
        musicWake_.notify_one();
    }

    /* Stops `player`'s tune, and drops its start if that still waits. */
    void stopMusic(int player)
    {
        std::lock_guard lock(musicMutex_);
        if (musicStopping_)
            return;
        if (wantedStart_ && wantedStart_->player == player)
            wantedStart_.reset();
        if (std::find(stops_.begin(), stops_.end(), player) == stops_.end())
            stops_.push_back(player);
        musicWake_.notify_one();
    }

    /* Waits until the loading thread has nothing left to do. */
    void waitMusicIdle()
    {
        std::unique_lock lock(musicMutex_);
        musicIdle_.wait(lock, [this] { return musicStopping_ || (!wantedStart_ && stops_.empty() && !musicBusy_); });
    }

    bool hasDevice()
    {
        const bool opened = opened_.get();
        std::lock_guard lock(mutex_);
        return opened && !stopping_;
    }

    void stop()
    {
        // The tune goes first, while the device is still open.
        {
            std::lock_guard lock(musicMutex_);
            musicStopping_ = true;
            wantedStart_.reset();
            stops_.clear();
            musicWake_.notify_one();
            musicIdle_.notify_all();
        }
        if (musicThread_.joinable())
            musicThread_.join();
        std::deque<std::function<void()>> dropped;
        {
            std::lock_guard lock(mutex_);
            if (stopping_)
                return;
            stopping_ = true;
            dropped.swap(jobs_);
            wake_.notify_one();
        }
        dropped.clear();
        if (thread_.joinable())
            thread_.join();
    }

    const std::string& soundFont() const { return soundFont_; }
    int newPlayerId() { return ++lastPlayerId_; }
    void toUi(std::function<void()> job) { postToUi_(std::move(job)); }

    // Job of the audio thread.
    void playWave(const std::string& path);

private:
    void loop()
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (stopping_)
                    break;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
        closeDevice();
        if (!openAnswered_)
            openedPromise_.set_value(false);
    }

    void musicLoop();
    /* Loads and plays one start; false when the synthesiser cannot sound it. */
    bool play(const MusicStart& start);
    /* True when a newer start, or a "Close" of its player, came while `start` was loading. */
    bool superseded(const MusicStart& start);

    void openDevice();
    void closeDevice();
    /* The decoded wave of `path`, loaded again when the file changed; null when it cannot be played. */
    Mix_Chunk* chunk(const std::string& path);
    Mix_Chunk* beep();
    void freeMusic();

    static void countMix(void* mixer, Uint8*, int)
    {
        static_cast<Mixer*>(mixer)->mixes_.fetch_add(1, std::memory_order_relaxed);
    }

    const std::string folder_;
    const std::string soundFont_;
    const PostToUi postToUi_;
    std::promise<bool> openedPromise_;
    std::shared_future<bool> opened_;
    std::atomic<int> lastPlayerId_{0};

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;

    std::mutex musicMutex_;
    std::condition_variable musicWake_;
    std::condition_variable musicIdle_;
    std::optional<MusicStart> wantedStart_;
    std::vector<int> stops_; /* players whose tune must stop */
    bool musicBusy_ = false;
    bool musicStopping_ = false;
    std::thread musicThread_;

    // Audio thread.
    struct CachedChunk {
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        Mix_Chunk* chunk = nullptr;
    };
    bool openAnswered_ = false;
    bool sdlStarted_ = false;
    bool deviceOpen_ = false; /* set before `opened_` is answered; read by the music thread after it */
    int bytesPerSecond_ = 0;
    std::map<std::string, CachedChunk> chunks_;
    Mix_Chunk* beep_ = nullptr;

    // Music thread.
    Mix_Music* music_ = nullptr;
    int musicOwner_ = 0;
    std::atomic<unsigned> mixes_{0}; /* buffers mixed so far; counted on SDL's own audio thread */
};

void Mixer::openDevice()
{
    // SDL must leave SIGTERM and Ctrl+C to the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) == 0) {
        sdlStarted_ = true;
        if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, MixerBufferFrames) == 0) {
            deviceOpen_ = true;
            int rate = 0;
            Uint16 format = 0;
            int channels = 0;
            Mix_QuerySpec(&rate, &format, &channels);
            bytesPerSecond_ = rate * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
            Mix_SetSoundFonts(soundFont_.c_str());
            Mix_SetPostMix(&Mixer::countMix, this);
        } else {
            // Without a device SDL is of no use, and its ALSA back end would wake ten times a
            // second to look for a new card.
            SDL_Quit();
            sdlStarted_ = false;
        }
    }
    openedPromise_.set_value(deviceOpen_);
    openAnswered_ = true;
}

void Mixer::closeDevice()
{
    if (deviceOpen_) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        for (auto& [path, cached] : chunks_)
            Mix_FreeChunk(cached.chunk);
        chunks_.clear();
        if (beep_)
            Mix_FreeChunk(beep_);
        beep_ = nullptr;
        Mix_CloseAudio();
        deviceOpen_ = false;
    }
    if (sdlStarted_) {
        Mix_Quit();
        SDL_Quit();
        sdlStarted_ = false;
    }
}

Mix_Chunk* Mixer::chunk(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const bool present = fs::is_regular_file(path, error);
    const auto modified = present ? fs::last_write_time(path, error) : fs::file_time_type();
    const auto size = present && !error ? fs::file_size(path, error) : 0;
    auto found = chunks_.find(path);
    if (found != chunks_.end()) {
        if (present && !error && found->second.modified == modified && found->second.size == size)
            return found->second.chunk;
        Mix_FreeChunk(found->second.chunk);
        chunks_.erase(found);
    }
    if (!present || error)
        return nullptr;
    // Only a RIFF wave is decoded, from bytes read here: SDL_mixer would hand anything else to its
    // music decoders, which belong to the loading thread.
    const std::optional<Bytes> bytes = readBounded(path, WaveFileLimit);
    if (!bytes || !isRiffWave(*bytes))
        return nullptr;
    Mix_Chunk* loaded = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (loaded)
        chunks_[path] = {modified, size, loaded};
    return loaded;
}

Mix_Chunk* Mixer::beep()
{
    if (!beep_) {
        const Bytes wave = alertBeep();
        beep_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1);
    }
    return beep_;
}

void Mixer::playWave(const std::string& path)
{
    if (!deviceOpen_)
        return;
    Mix_Chunk* sound = chunk(path);
    if (!sound)
        sound = chunk(dataPath(folder_, DefaultAlertFile));
    if (!sound)
        sound = beep();
    if (!sound)
        return;
    const int channel = Mix_PlayChannel(-1, sound, 0);
    if (channel < 0)
        return;
    const auto length = std::chrono::milliseconds(bytesPerSecond_ > 0 ? 1000LL * sound->alen / bytesPerSecond_ : 0);
    const auto giveUp = Clock::now() + length + WaveGrace;
    while (Mix_Playing(channel) && Clock::now() < giveUp)
        SDL_Delay(2);
}

void Mixer::freeMusic()
{
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    musicOwner_ = 0;
}

void Mixer::musicLoop()
{
    // Building the synthesiser takes tens of milliseconds of processor time, which must not slow
    // down the window being built on a busy machine.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
    const bool device = opened_.get();
    for (;;) {
        std::optional<MusicStart> start;
        std::vector<int> stops;
        {
            std::unique_lock lock(musicMutex_);
            musicBusy_ = false;
            musicIdle_.notify_all();
            musicWake_.wait(lock, [this] { return musicStopping_ || wantedStart_ || !stops_.empty(); });
            if (musicStopping_)
                break;
            start.swap(wantedStart_);
            stops.swap(stops_);
            musicBusy_ = true;
        }
        if (!device)
            continue;
        if (std::find(stops.begin(), stops.end(), musicOwner_) != stops.end())
            freeMusic();
        if (start && !play(*start))
            start->failed();
    }
    if (device)
        freeMusic();
}

bool Mixer::superseded(const MusicStart& start)
{
    std::lock_guard lock(musicMutex_);
    return musicStopping_ || wantedStart_ || std::find(stops_.begin(), stops_.end(), start.player) != stops_.end();
}

bool Mixer::play(const MusicStart& start)
{
    // Halting and playing the same music again would resume it: every start loads the tune afresh.
    Mix_Music* loaded = Mix_LoadMUS_RW(SDL_RWFromConstMem(start.tune->data(), static_cast<int>(start.tune->size())), 1);
    if (superseded(start)) {
        if (loaded)
            Mix_FreeMusic(loaded);
        return true;
    }
    if (!loaded)
        return false;
    freeMusic();
    music_ = loaded;
    musicOwner_ = start.player;
    const unsigned before = mixes_.load();
    if (Mix_PlayMusic(music_, 1) != 0) {
        freeMusic();
        return false;
    }
    // A tune the synthesiser cannot play ends at its first mix. The first count may belong to a
    // buffer mixed before the start, so wait for two.
    const auto giveUp = Clock::now() + RenderWait;
    while (mixes_.load() < before + 2 && Clock::now() < giveUp)
        SDL_Delay(2);
    if (mixes_.load() >= before + 2 && !Mix_PlayingMusic()) {
        freeMusic();
        return false;
    }
    return true;
}

namespace {

/* What a player's commands and its late failures share on the user-interface thread. */
struct PlayerState {
    std::function<void()> startFailed;
    unsigned commands = 0; /* counts every command, so a report can tell whether it is still current */
};

class SdlMidiPlayer final : public MidiPlayer {
public:
    explicit SdlMidiPlayer(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)), id_(mixer_->newPlayerId()) {}

    ~SdlMidiPlayer() override { mixer_->stopMusic(id_); }

    bool close() override
    {
        ++state_->commands;
        tune_.reset();
        mixer_->stopMusic(id_);
        return true;
    }

    bool open(const std::string& deviceType, const std::string& fileName, MidiOptions) override
    {
        ++state_->commands;
        tune_.reset();
        if (deviceType != "Sequencer")
            return false;
        // A file that loads but sounds no note, or a synthesiser without instruments, would play
        // silence without a word: both count as failures. Neither file may keep the game waiting.
        std::optional<Bytes> tune = readTune(fileName, mixer_->soundFont());
        if (!tune)
            return false;
        tune_ = std::make_shared<const Bytes>(std::move(*tune));
        return true;
    }

    bool play() override
    {
        const unsigned command = ++state_->commands;
        if (!tune_)
            return false;
        // The report reaches the user-interface thread later; it counts only if the player is still
        // there and nothing was asked of it since this start.
        auto failed = [mixer = mixer_.get(), state = std::weak_ptr<PlayerState>(state_), command] {
            mixer->toUi([state, command] {
                const auto current = state.lock();
                if (current && current->commands == command && current->startFailed)
                    current->startFailed();
            });
        };
        mixer_->startMusic(MusicStart{id_, tune_, std::move(failed)});
        return true;
    }

    void onStartFailed(std::function<void()> handler) override { state_->startFailed = std::move(handler); }

private:
    std::shared_ptr<Mixer> mixer_;
    const int id_;
    std::shared_ptr<const Bytes> tune_; /* the opened tune; null while closed */
    std::shared_ptr<PlayerState> state_ = std::make_shared<PlayerState>();
};

}  // namespace

SdlAudio::SdlAudio(std::string programFolder, PostToUi postToUi, std::string soundFont)
    : mixer_(std::make_shared<Mixer>(std::move(programFolder), std::move(postToUi), std::move(soundFont)))
{
}

SdlAudio::~SdlAudio()
{
    shutdown();
}

void SdlAudio::playSync(const std::string& path)
{
    mixer_->run([mixer = mixer_.get(), path] { mixer->playWave(path); });
}

std::unique_ptr<MidiPlayer> SdlAudio::createMidiPlayer()
{
    return std::make_unique<SdlMidiPlayer>(mixer_);
}

bool SdlAudio::hasDevice()
{
    return mixer_->hasDevice();
}

void SdlAudio::waitIdle()
{
    mixer_->run([] {});
    mixer_->waitMusicIdle();
}

void SdlAudio::shutdown()
{
    mixer_->stop();
}

}  // namespace prismvale::media
