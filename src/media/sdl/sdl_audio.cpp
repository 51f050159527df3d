// Sound through SDL2_mixer and FluidSynth: wave effects that play to their end, and one MIDI player
// per game window.
#include "media/sdl/sdl_audio.h"

#include "media/media_files.h"
#include "media/sound_font.h"
#include "platform/regular_file.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fluidsynth.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

namespace prismvale::media {

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

constexpr int SampleRate = 44100;
/* How long a wave may overrun its own length before playSync gives up waiting for it. */
constexpr auto WaveGrace = std::chrono::seconds(2);
/* How long the device stays open after the last sound ended: a burst of waves keeps it open,
   silence closes it, so an idle game costs the sound system nothing. */
constexpr auto IdleClose = std::chrono::seconds(2);
/* Frames the loading thread renders of a new start before handing it on: the player reads the
   file there, so a tune it refuses fails there, and the instruments the tune selects at its start
   are read from the SoundFont there rather than on the device's thread. */
constexpr int PrerollFrames = 1024;
/* Frames the synthesiser renders at a time. */
constexpr int RenderFrames = 512;
/* The synthesiser as the tune needs it: its chords never hold more voices than this, it sounds
   the same without chorus, and this gain gives it the level it always had. */
constexpr int Polyphony = 64;
constexpr double SynthGain = 1.2;

/* The file's bytes when it is an ordinary file of at most `limit` bytes; read without blocking. */
std::optional<Bytes> readBounded(const std::string& path, std::size_t limit)
{
    Bytes bytes;
    if (!readRegularFile(path, limit + 1, bytes).empty() || bytes.size() > limit)
        return std::nullopt;
    return bytes;
}

/* A sample of the synthesiser in the mixer's 16 bits, rounded and clipped as SDL converts. */
std::int16_t toSample(float value)
{
    return static_cast<std::int16_t>(std::lrint(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

/* Fills `frames` stereo frames of `out` with the sound of `synth`. */
void render(fluid_synth_t* synth, std::int16_t* out, int frames)
{
    std::array<float, RenderFrames> left;
    std::array<float, RenderFrames> right;
    while (frames > 0) {
        const int n = std::min(frames, RenderFrames);
        fluid_synth_write_float(synth, n, left.data(), 0, 1, right.data(), 0, 1);
        for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
            *out++ = toSample(left[i]);
            *out++ = toSample(right[i]);
        }
        frames -= n;
    }
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
void ignoreSdlLog(void*, int, SDL_LogPriority, const char*) {}

/* Keeps the sound libraries' own messages off the terminal: ALSA prints a line for every device it
   tries, FluidSynth one for every oddity of a tune, SDL a word on its less common drivers. The game
   says what matters itself. */
void quietLibraries()
{
    SDL_LogSetOutputFunction(&ignoreSdlLog, nullptr);
    using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    // FluidSynth links ALSA, so the library is there whenever this code is.
    if (void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD)) {
        if (auto set = reinterpret_cast<int (*)(AlsaErrorHandler)>(::dlsym(alsa, "snd_lib_error_set_handler")))
            set(&ignoreAlsaError);
        ::dlclose(alsa);
    }
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
}

/* The SoundFont as the synthesiser of a tune reads it: the file with only the presets the tune can
   select (see cutSoundFont). FluidSynth opens a SoundFont by name, at its load and again whenever a
   preset's samples are loaded, through callbacks that are told nothing but that name: each view is
   found by a name of its own, for as long as a synthesiser or the cache holds it. */
struct FontView {
    std::string path; /* the SoundFont itself */
    std::uint64_t fileSize = 0;
    SoundFontCut cut;
    std::string name;
};

class FontViews {
public:
    /* The view of `path` cut down to `keep`; null when the file cannot be cut (it is loaded whole). */
    static std::shared_ptr<FontView> make(const std::string& path, std::span<const Instrument> keep)
    {
        auto view = std::make_shared<FontView>();
        view->path = path;
        const int fd = openRegularFile(path, view->fileSize);
        if (fd < 0)
            return nullptr;
        auto cut = cutSoundFont([fd](std::uint64_t offset, std::span<std::uint8_t> out) { return readExactlyAt(fd, offset, out); },
                                view->fileSize, keep);
        ::close(fd);
        if (!cut)
            return nullptr;
        view->cut = std::move(*cut);
        std::lock_guard lock(mutex_);
        std::erase_if(views_, [](const auto& entry) { return entry.second.expired(); });
        view->name = "prismvale-cut-" + std::to_string(++made_) + ":" + path;
        views_[view->name] = view;
        return view;
    }

    /* The SoundFont loader of a synthesiser that reads the views. */
    static fluid_sfloader_t* loader(fluid_settings_t* settings)
    {
        fluid_sfloader_t* loader = new_fluid_defsfloader(settings);
        if (loader)
            fluid_sfloader_set_callbacks(loader, &open, &read, &seek, &tell, &close);
        return loader;
    }

private:
    struct Reading {
        std::shared_ptr<const FontView> view;
        int fd = -1;
        std::uint64_t position = 0;
    };

    static void* open(const char* name)
    {
        std::shared_ptr<const FontView> view;
        {
            std::lock_guard lock(mutex_);
            const auto found = views_.find(name);
            if (found != views_.end())
                view = found->second.lock();
        }
        std::uint64_t size = 0;
        const int fd = view ? openRegularFile(view->path, size) : -1;
        // A SoundFont replaced since the cut is not read through it.
        if (fd < 0 || size != view->fileSize) {
            if (fd >= 0)
                ::close(fd);
            return nullptr;
        }
        return new Reading{std::move(view), fd, 0};
    }

    static int read(void* buffer, fluid_long_long_t count, void* handle)
    {
        auto& reading = *static_cast<Reading*>(handle);
        const FontView& view = *reading.view;
        if (count < 0 || reading.position + static_cast<std::uint64_t>(count) > view.cut.size())
            return FLUID_FAILED;
        std::span<std::uint8_t> out(static_cast<std::uint8_t*>(buffer), static_cast<std::size_t>(count));
        const std::uint64_t start = reading.position;
        // The kept part from the file, with the new RIFF length; the rest from the cut.
        const std::size_t fromFile = static_cast<std::size_t>(std::min<std::uint64_t>(out.size(), view.cut.keptBytes - std::min(start, view.cut.keptBytes)));
        if (fromFile > 0 && !readExactlyAt(reading.fd, start, out.first(fromFile)))
            return FLUID_FAILED;
        for (std::uint64_t i = std::max<std::uint64_t>(start, 4); i < std::min<std::uint64_t>(start + out.size(), 8); ++i)
            out[i - start] = static_cast<std::uint8_t>(view.cut.riffLength >> (8 * (i - 4)));
        if (fromFile < out.size()) {
            const std::uint64_t at = start + fromFile - view.cut.keptBytes;
            std::copy_n(view.cut.presets.begin() + static_cast<std::ptrdiff_t>(at), out.size() - fromFile, out.begin() + static_cast<std::ptrdiff_t>(fromFile));
        }
        reading.position += out.size();
        return FLUID_OK;
    }

    static int seek(void* handle, fluid_long_long_t offset, int origin)
    {
        auto& reading = *static_cast<Reading*>(handle);
        const auto size = static_cast<fluid_long_long_t>(reading.view->cut.size());
        const fluid_long_long_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? static_cast<fluid_long_long_t>(reading.position) : size;
        if ((origin != SEEK_SET && origin != SEEK_CUR && origin != SEEK_END) || base + offset < 0 || base + offset > size)
            return FLUID_FAILED;
        reading.position = static_cast<std::uint64_t>(base + offset);
        return FLUID_OK;
    }

    static fluid_long_long_t tell(void* handle)
    {
        return static_cast<fluid_long_long_t>(static_cast<Reading*>(handle)->position);
    }

    static int close(void* handle)
    {
        auto* reading = static_cast<Reading*>(handle);
        ::close(reading->fd);
        delete reading;
        return FLUID_OK;
    }

    inline static std::mutex mutex_;
    inline static std::map<std::string, std::weak_ptr<const FontView>> views_;
    inline static unsigned made_ = 0;
};

}  // namespace

/* One start of the tune, as "Play" handed it to the loading thread. */
struct MusicStart {
    int player = 0;
    std::shared_ptr<const Bytes> tune;
    std::function<void()> failed; /* runs on the loading thread when the start fails */
};

/* The audio thread, the tune-loading thread and everything they own. Members marked
   `audio thread` are touched by that thread only, `music thread` by the loading thread only.
   The device is open only while something plays, and for IdleClose after it. */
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

    /* Ends both threads; every wait of theirs ends at once, only a device call under way is waited for. */
    void stop()
    {
        stopRequested_ = true;
        {
            std::lock_guard lock(waveMutex_);
            waveDone_.notify_all();
        }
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
    /* A paused game holds the music: the hook renders silence and the tune stays where it is.
       `player` lets go of it (paused false) only if it is the one holding it. */
    void pauseMusic(int player, bool paused)
    {
        int holder = paused ? 0 : player;
        musicPausedBy_.compare_exchange_strong(holder, paused ? player : 0);
    }

    // Job of the audio thread.
    void playWave(const std::string& path);

private:
    void loop()
    {
        for (;;) {
            std::function<void()> job;
            bool idle = false;
            {
                std::unique_lock lock(mutex_);
                const auto ready = [this] { return stopping_ || !jobs_.empty(); };
                if (deviceOpen_ && !musicSounding_) {
                    // Nothing plays: the device closes unless a sound comes first.
                    idle = !wake_.wait_until(lock, quietSince_ + IdleClose, [&] { return ready() || musicSounding_; });
                } else {
                    wake_.wait(lock, [&] { return ready() || (deviceOpen_ && !musicSounding_); });
                }
                if (stopping_)
                    break;
                if (!idle && !jobs_.empty()) {
                    job = std::move(jobs_.front());
                    jobs_.pop_front();
                }
            }
            if (idle)
                closeMixer();
            else if (job)
                job();
        }
        closeDevice();
        if (!openAnswered_)
            openedPromise_.set_value(false);
    }

    void musicLoop();
    /* Loads and starts one start; false when the synthesiser cannot sound it. */
    bool play(const MusicStart& start);
    /* True when a newer start, or a "Close" of its player, came while `start` was loading. */
    bool superseded(const MusicStart& start);
    /* A new synthesiser with the SoundFont, through `view` when there is one; null when it cannot
       be made. */
    fluid_synth_t* makeSynth(const std::shared_ptr<const FontView>& view);
    /* The SoundFont cut down to what `tune` can select; null when the whole file is to be loaded. */
    std::shared_ptr<const FontView> fontFor(const Bytes& tune);
    /* Stops the tune that plays, if any. */
    void dropTune();
    /* Tells the audio thread whether a tune sounds, which keeps the device open. */
    void setMusicSounding(bool sounding);

    void openDevice();
    void closeDevice();
    /* Opens the mixer on the device found at the start; false when that fails now. */
    bool openMixer();
    void closeMixer();
    /* The decoded wave of `path`, loaded again when the file changed; null when it cannot be played. */
    Mix_Chunk* chunk(const std::string& path);
    Mix_Chunk* beep();

    /* The mixer's music hook, on SDL's own audio thread: the tune under the waves. */
    static void renderMusic(void* mixer, Uint8* stream, int bytes);
    /* SDL_mixer's report that a channel stopped, on SDL's audio thread or in a halt. */
    static void channelDone(int channel);

    inline static std::atomic<Mixer*> current_{nullptr}; /* the one Mixer with a device */

    const std::string folder_;
    const std::string soundFont_;
    const PostToUi postToUi_;
    std::promise<bool> openedPromise_;
    std::shared_future<bool> opened_;
    std::atomic<int> lastPlayerId_{0};
    std::atomic<bool> stopRequested_{false};
    std::atomic<int> musicPausedBy_{0}; /* the player whose game is paused; 0 for none */

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    bool musicSounding_ = false;
    Clock::time_point quietSince_;
    std::thread thread_;

    std::mutex waveMutex_;
    std::condition_variable waveDone_;
    unsigned waveEnds_ = 0; /* waves that ended, counted by channelDone */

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
    bool deviceOpen_ = false;
    std::atomic<bool> deviceFound_{false}; /* set before `opened_` is answered */
    std::map<std::string, CachedChunk> chunks_;
    Mix_Chunk* beep_ = nullptr;

    // Music thread.
    fluid_settings_t* settings_ = nullptr;
    int musicOwner_ = 0;
    std::vector<Instrument> cutFor_;           /* the instruments of the last cut */
    std::shared_ptr<const FontView> lastCut_; /* kept for the next start of the same tune */

    // The tune that sounds, shared by the music thread and the hook. Each start has a synthesiser
    // of its own, so it begins exactly as the tune's first start did.
    std::mutex hookMutex_;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* tune_ = nullptr;
    std::shared_ptr<const FontView> synthFont_; /* what synth_ reads its samples through */
    std::vector<std::int16_t> preroll_; /* the tune's first frames, rendered by the music thread */
    std::size_t prerollAt_ = 0;
    bool tuneEnded_ = false;
};

void Mixer::openDevice()
{
    quietLibraries();
    // SDL must leave SIGTERM and Ctrl+C to the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) == 0) {
        sdlStarted_ = true;
        deviceFound_ = openMixer();
        if (!deviceFound_) {
            // Without a device SDL is of no use, and its ALSA back end would wake ten times a
            // second to look for a new card.
            SDL_Quit();
            sdlStarted_ = false;
        }
    }
    if (!deviceFound_)
        std::fputs("no sound device: playing silently\n", stderr);
    openedPromise_.set_value(deviceFound_);
    openAnswered_ = true;
}

bool Mixer::openMixer()
{
    // Exactly the format asked for, whatever the device: waves and tune are mixed in it as they are.
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, MixerBufferFrames, nullptr, 0) != 0)
        return false;
    current_ = this;
    Mix_AllocateChannels(1);
    Mix_ChannelFinished(&Mixer::channelDone);
    Mix_HookMusic(&Mixer::renderMusic, this);
    deviceOpen_ = true;
    std::lock_guard lock(mutex_);
    quietSince_ = Clock::now();
    return true;
}

void Mixer::closeMixer()
{
    if (!deviceOpen_)
        return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    Mix_CloseAudio();
    current_ = nullptr;
    deviceOpen_ = false;
}

void Mixer::closeDevice()
{
    closeMixer();
    for (auto& [path, cached] : chunks_)
        Mix_FreeChunk(cached.chunk);
    chunks_.clear();
    if (beep_)
        Mix_FreeChunk(beep_);
    beep_ = nullptr;
    if (sdlStarted_) {
        Mix_Quit();
        SDL_Quit();
        sdlStarted_ = false;
    }
}

void Mixer::channelDone(int)
{
    if (Mixer* mixer = current_) {
        std::lock_guard lock(mixer->waveMutex_);
        ++mixer->waveEnds_;
        mixer->waveDone_.notify_all();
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
    if (!deviceOpen_ && !(deviceFound_ && openMixer()))
        return;
    Mix_Chunk* sound = chunk(path);
    if (!sound)
        sound = chunk(dataPath(folder_, DefaultAlertFile));
    if (!sound)
        sound = beep();
    if (!sound)
        return;
    // Waves play one after the other, always on the one channel.
    unsigned ends = 0;
    {
        std::lock_guard lock(waveMutex_);
        ends = waveEnds_;
    }
    if (Mix_PlayChannel(0, sound, 0) < 0)
        return;
    const auto length = std::chrono::milliseconds(1000LL * sound->alen / (SampleRate * 4));
    {
        std::unique_lock lock(waveMutex_);
        waveDone_.wait_until(lock, Clock::now() + length + WaveGrace,
                             [&] { return waveEnds_ != ends || stopRequested_; });
    }
    Mix_HaltChannel(0);
    std::lock_guard lock(mutex_);
    quietSince_ = Clock::now();
}

void Mixer::setMusicSounding(bool sounding)
{
    std::lock_guard lock(mutex_);
    if (musicSounding_ && !sounding)
        quietSince_ = Clock::now();
    musicSounding_ = sounding;
    wake_.notify_one();
}

fluid_synth_t* Mixer::makeSynth(const std::shared_ptr<const FontView>& view)
{
    if (!settings_) {
        settings_ = new_fluid_settings();
        if (!settings_)
            return nullptr;
        fluid_settings_setnum(settings_, "synth.sample-rate", SampleRate);
        fluid_settings_setnum(settings_, "synth.gain", SynthGain);
        fluid_settings_setint(settings_, "synth.polyphony", Polyphony);
        fluid_settings_setint(settings_, "synth.reverb.active", 1);
        fluid_settings_setint(settings_, "synth.chorus.active", 0);
        // Banks are chosen as tuneInstruments expects.
        fluid_settings_setstr(settings_, "synth.midi-bank-select", "gs");
        // Only the instruments a tune selects are read from the SoundFont, when it selects them.
        fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    }
    fluid_synth_t* synth = new_fluid_synth(settings_);
    if (!synth)
        return nullptr;
    if (view) {
        if (fluid_sfloader_t* loader = FontViews::loader(settings_))
            fluid_synth_add_sfloader(synth, loader);
    }
    if (fluid_synth_sfload(synth, view ? view->name.c_str() : soundFont_.c_str(), 1) == FLUID_FAILED) {
        delete_fluid_synth(synth);
        return nullptr;
    }
    return synth;
}

std::shared_ptr<const FontView> Mixer::fontFor(const Bytes& tune)
{
    const std::optional<std::vector<Instrument>> instruments = tuneInstruments(tune);
    if (!instruments)
        return nullptr;
    if (!lastCut_ || *instruments != cutFor_) {
        lastCut_ = FontViews::make(soundFont_, *instruments);
        cutFor_ = *instruments;
    }
    return lastCut_;
}

void Mixer::dropTune()
{
    fluid_synth_t* synth = nullptr;
    fluid_player_t* tune = nullptr;
    std::shared_ptr<const FontView> font;
    {
        std::lock_guard lock(hookMutex_);
        std::swap(synth, synth_);
        std::swap(tune, tune_);
        std::swap(font, synthFont_);
        preroll_.clear();
    }
    musicOwner_ = 0;
    if (!tune)
        return;
    delete_fluid_player(tune);
    delete_fluid_synth(synth);
    // A synthesiser is some hundred thousand small blocks: give their pages back at once, or the
    // next start's would be laid beside them.
    malloc_trim(0);
    setMusicSounding(false);
}

void Mixer::musicLoop()
{
    // Loading the SoundFont and a tune's instruments takes processor time, which must not slow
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
            dropTune();
        if (start && !play(*start))
            start->failed();
    }
    dropTune();
    lastCut_.reset();
    if (settings_)
        delete_fluid_settings(settings_);
    settings_ = nullptr;
}

bool Mixer::superseded(const MusicStart& start)
{
    std::lock_guard lock(musicMutex_);
    return musicStopping_ || wantedStart_ || std::find(stops_.begin(), stops_.end(), start.player) != stops_.end();
}

bool Mixer::play(const MusicStart& start)
{
    // Every start begins the tune anew on a synthesiser of its own; the tune before plays on until
    // this one is ready.
    // The synthesiser builds a structure for every preset of the SoundFont it loads: it is given
    // only those the tune can select, or the whole file when the tune or the file are out of the
    // ordinary. A cut that fails to load (the file was replaced since) gives way to the whole file.
    std::shared_ptr<const FontView> font = fontFor(*start.tune);
    fluid_synth_t* synth = makeSynth(font);
    if (!synth && font) {
        // The SoundFont changed since it was cut: the next start cuts it anew.
        lastCut_.reset();
        font.reset();
        synth = makeSynth(font);
    }
    if (!synth)
        return false;
    fluid_player_t* tune = new_fluid_player(synth);
    const auto drop = [&] {
        if (tune)
            delete_fluid_player(tune);
        delete_fluid_synth(synth);
    };
    if (!tune || fluid_player_add_mem(tune, start.tune->data(), start.tune->size()) != FLUID_OK
        || fluid_player_play(tune) != FLUID_OK) {
        drop();
        return false;
    }
    // The player reads the file at its first step: a tune it refuses is done before it sounded.
    std::vector<std::int16_t> preroll(2 * PrerollFrames);
    render(synth, preroll.data(), PrerollFrames);
    const bool refused = fluid_player_get_status(tune) == FLUID_PLAYER_DONE;
    if (refused || superseded(start)) {
        drop();
        return !refused;
    }
    dropTune();
    {
        std::lock_guard lock(hookMutex_);
        synth_ = synth;
        tune_ = tune;
        synthFont_ = std::move(font);
        preroll_ = std::move(preroll);
        prerollAt_ = 0;
        tuneEnded_ = false;
    }
    musicOwner_ = start.player;
    // Loading leaves the SoundFont's lists and the tune's parse behind as free blocks of this
    // thread's heap: their pages go back now.
    malloc_trim(0);
    setMusicSounding(true);
    post([this] {
        if (!deviceOpen_)
            openMixer();
    });
    return true;
}

void Mixer::renderMusic(void* self, Uint8* stream, int bytes)
{
    auto& mixer = *static_cast<Mixer*>(self);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    auto samples = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    if (mixer.musicPausedBy_.load() != 0) {
        std::fill_n(out, samples, std::int16_t{0});
        return;
    }
    bool ended = false;
    {
        std::lock_guard lock(mixer.hookMutex_);
        if (mixer.tune_ && !mixer.tuneEnded_) {
            const std::size_t early = std::min(samples, mixer.preroll_.size() - mixer.prerollAt_);
            std::copy_n(mixer.preroll_.begin() + static_cast<std::ptrdiff_t>(mixer.prerollAt_), early, out);
            mixer.prerollAt_ += early;
            out += early;
            samples -= early;
            render(mixer.synth_, out, static_cast<int>(samples / 2));
            out += samples;
            samples = 0;
            // The tune is over once its last notes have died away.
            ended = mixer.tuneEnded_ = fluid_player_get_status(mixer.tune_) == FLUID_PLAYER_DONE
                && fluid_synth_get_active_voice_count(mixer.synth_) == 0;
        }
    }
    std::fill_n(out, samples, std::int16_t{0});
    if (ended)
        mixer.setMusicSounding(false);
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

    ~SdlMidiPlayer() override
    {
        mixer_->pauseMusic(id_, false);
        mixer_->stopMusic(id_);
    }

    bool close() override
    {
        ++state_->commands;
        tune_.reset();
        mixer_->pauseMusic(id_, false);
        mixer_->stopMusic(id_);
        return true;
    }

    void pause() override { mixer_->pauseMusic(id_, true); }
    void resume() override { mixer_->pauseMusic(id_, false); }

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
