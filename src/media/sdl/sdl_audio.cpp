// Sound through SDL2_mixer: wave effects that play to their end, and one MIDI player per game window.
#include "media/sdl/sdl_audio.h"

#include "media/media_files.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace prismvale::media {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int SampleRate = 44100;
/* How long a wave may overrun its own length before playSync gives up waiting for it. */
constexpr auto WaveGrace = std::chrono::seconds(2);
/* How long a music start waits for the mixer to render the tune twice. */
constexpr auto RenderWait = std::chrono::seconds(1);

std::vector<std::uint8_t> readFile(const std::string& path, std::size_t limit)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes;
    if (!in)
        return bytes;
    bytes.resize(limit);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

std::vector<std::uint8_t> readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/* Loads a tune on a thread of low priority: building the synthesiser takes tens of milliseconds
   of processor time, which must not slow down the window being built on a busy machine. */
Mix_Music* loadMusicGently(const std::string& path)
{
    Mix_Music* music = nullptr;
    std::thread loader([&] {
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
        music = Mix_LoadMUS(path.c_str());
    });
    loader.join();
    return music;
}

}  // namespace

/* The audio thread and everything it owns. Members below `thread-owned` are touched by that
   thread only. */
class Mixer {
public:
    Mixer(std::string folder, std::string soundFont)
        : folder_(std::move(folder)), soundFont_(std::move(soundFont)), opened_(openedPromise_.get_future().share())
    {
        post([this] { openDevice(); });
        thread_ = std::thread([this] { loop(); });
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

    bool hasDevice()
    {
        const bool opened = opened_.get();
        std::lock_guard lock(mutex_);
        return opened && !stopping_;
    }

    void stop()
    {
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

    // Jobs of the audio thread.
    void playWave(const std::string& path);
    void startMusic(int player, const std::string& path, const std::shared_ptr<std::atomic<bool>>& failed);
    void stopMusic(int player);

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

    void openDevice();
    void closeDevice();
    /* The decoded wave of `path`, loaded again when the file changed; null when it is missing or
       cannot be played. */
    Mix_Chunk* chunk(const std::string& path);
    Mix_Chunk* beep();
    void freeMusic();

    static void countMix(void* mixer, Uint8*, int)
    {
        static_cast<Mixer*>(mixer)->mixes_.fetch_add(1, std::memory_order_relaxed);
    }

    const std::string folder_;
    const std::string soundFont_;
    std::promise<bool> openedPromise_;
    std::shared_future<bool> opened_;
    std::atomic<int> lastPlayerId_{0};

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;

    // Thread-owned.
    struct CachedChunk {
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        Mix_Chunk* chunk = nullptr;
    };
    bool openAnswered_ = false;
    bool sdlStarted_ = false;
    bool deviceOpen_ = false;
    int bytesPerSecond_ = 0;
    std::map<std::string, CachedChunk> chunks_;
    Mix_Chunk* beep_ = nullptr;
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
        freeMusic();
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
    Mix_Chunk* loaded = Mix_LoadWAV(path.c_str());
    if (loaded)
        chunks_[path] = {modified, size, loaded};
    return loaded;
}

Mix_Chunk* Mixer::beep()
{
    if (!beep_) {
        const std::vector<std::uint8_t> wave = alertBeep();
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

void Mixer::startMusic(int player, const std::string& path, const std::shared_ptr<std::atomic<bool>>& failed)
{
    if (!deviceOpen_)
        return;
    // Halting and playing the same music again would resume it: every start loads the file afresh.
    freeMusic();
    music_ = loadMusicGently(path);
    if (!music_) {
        failed->store(true);
        return;
    }
    musicOwner_ = player;
    const unsigned before = mixes_.load();
    if (Mix_PlayMusic(music_, 1) != 0) {
        freeMusic();
        failed->store(true);
        return;
    }
    // A tune the synthesiser cannot play ends at its first mix. The first count may belong to a
    // buffer mixed before the start, so wait for two.
    const auto giveUp = Clock::now() + RenderWait;
    while (mixes_.load() < before + 2 && Clock::now() < giveUp)
        SDL_Delay(2);
    if (mixes_.load() >= before + 2 && !Mix_PlayingMusic()) {
        freeMusic();
        failed->store(true);
    }
}

void Mixer::stopMusic(int player)
{
    if (deviceOpen_ && musicOwner_ == player)
        freeMusic();
}

namespace {

class SdlMidiPlayer final : public MidiPlayer {
public:
    explicit SdlMidiPlayer(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)), id_(mixer_->newPlayerId()) {}

    ~SdlMidiPlayer() override
    {
        mixer_->post([mixer = mixer_.get(), id = id_] { mixer->stopMusic(id); });
    }

    bool close() override
    {
        file_.clear();
        mixer_->post([mixer = mixer_.get(), id = id_] { mixer->stopMusic(id); });
        return !failed_->exchange(false);
    }

    bool open(const std::string& deviceType, const std::string& fileName, MidiOptions) override
    {
        file_.clear();
        if (deviceType != "Sequencer")
            return false;
        // A file that loads but sounds no note, or a synthesiser without instruments, would play
        // silence without a word: both count as failures.
        if (!isPlayableMidi(readWholeFile(fileName)) || !isSoundFont(readFile(mixer_->soundFont(), 12)))
            return false;
        file_ = fileName;
        return true;
    }

    bool play() override
    {
        if (file_.empty())
            return false;
        mixer_->post([mixer = mixer_.get(), id = id_, file = file_, failed = failed_] {
            mixer->startMusic(id, file, failed);
        });
        return true;
    }

private:
    std::shared_ptr<Mixer> mixer_;
    const int id_;
    std::string file_; /* the opened file; empty while closed */
    std::shared_ptr<std::atomic<bool>> failed_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace

SdlAudio::SdlAudio(std::string programFolder, std::string soundFont)
    : mixer_(std::make_shared<Mixer>(std::move(programFolder), std::move(soundFont)))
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
}

void SdlAudio::shutdown()
{
    mixer_->stop();
}

}  // namespace prismvale::media
