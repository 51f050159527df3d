// The stand-in sound output of start-up: what the rules ask before the real output is loaded is
// checked at once, handed on in order once it is there, and late failures still reach the rules.
#include "fakes.h"
#include "media/audio_proxy.h"
#include "media/media_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace prismvale::media {
namespace {

namespace fs = std::filesystem;
using Log = std::vector<std::string>;

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Gives each test a folder holding a playable tune and a sound font, plus a proxy whose two
// callbacks are recorded. The loader callback counts its calls and hands out a FakeAudio; the
// posting callback only queues jobs, so a test decides with runPosted when they run.
class AudioProxyTest : public ::testing::Test {
protected:
    AudioProxyTest()
    {
        // The process id keeps test processes that run side by side out of each other's folder;
        // remove_all then clears what an aborted run with the same id may have left.
        folder = fs::temp_directory_path() / ("prismvale-proxy-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        writeFile(folder / "Mid3.mid", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0, 12,
                                        0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00});
        writeFile(folder / "Font.sf2", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 's', 'f', 'b', 'k'});
    }
    ~AudioProxyTest() override { fs::remove_all(folder); }

    // A second call in one test destroys the previous proxy, so references to it end there, while
    // loads and posted carry on from their old values.
    AudioProxy& proxy(bool backendLoads = true)
    {
        audio = std::make_unique<AudioProxy>(
            [this, backendLoads]() -> std::unique_ptr<Audio> {
                // Counted before the failure branch, so a load that yields no output shows up too.
                ++loads;
                if (!backendLoads)
                    return nullptr;
                auto made = std::make_unique<testing::FakeAudio>();
                // Copied when the load happens, so a test has to fill realFailing before that, not
                // before calling proxy().
                made->failingCommands = realFailing;
                // Ownership leaves with the return value; this pointer only observes and is good
                // only while the proxy keeps the output.
                real = made.get();
                return made;
            },
            [this](std::function<void()> job) { posted.push_back(std::move(job)); }, (folder / "Font.sf2").string());
        return *audio;
    }
    std::string tune() const { return (folder / "Mid3.mid").string(); }
    // Stops at the first step that fails. On a fresh player close() has to succeed as well, or the
    // tune is never opened.
    bool start(MidiPlayer& player) { return player.close() && player.open("Sequencer", tune(), {}) && player.play(); }
    void runPosted()
    {
        // The queue is emptied before the jobs run, so one that posts again cannot disturb the
        // loop; its new job waits for the next runPosted.
        auto jobs = std::move(posted);
        posted.clear();
        for (auto& job : jobs)
            job();
    }

    fs::path folder;
    int loads = 0;
    std::set<std::string> realFailing;
    testing::FakeAudio* real = nullptr;
    std::vector<std::function<void()>> posted;
    // Declared last and so destroyed first, while the members its callbacks write to still exist.
    std::unique_ptr<AudioProxy> audio;
};

TEST_F(AudioProxyTest, TheFirstTuneStartsOnLoadAndAnEarlyWaveLoadsTheOutputAndPlaysAfterIt)
{
    AudioProxy& sound = proxy();
    auto ride = sound.createMidiPlayer();
    auto stopped = sound.createMidiPlayer();
    ASSERT_TRUE(start(*ride));
    ASSERT_TRUE(start(*stopped));
    // Closed before the load, so its start must not reach the real output.
    ASSERT_TRUE(stopped->close());
    EXPECT_EQ(loads, 0) << "nothing is loaded before it is needed";

    sound.playSync("/prismvale/One1.wav");

    EXPECT_EQ(loads, 1);
    ASSERT_TRUE(real);
    EXPECT_EQ(real->midiLog, (Log{"Close", "Open", "Play"})) << "only the player that plays starts its tune";
    EXPECT_EQ(real->players.front()->lastFile, tune());
    EXPECT_EQ(real->sounds, Log{"/prismvale/One1.wav"});

    // From now on every call goes straight to the real output; loading again does nothing.
    sound.load();
    EXPECT_TRUE(ride->close());
    auto later = sound.createMidiPlayer();
    EXPECT_TRUE(start(*later));
    EXPECT_EQ(loads, 1);
    // The first three entries come from the load, the single Close from ride, and the last three
    // from starting later.
    EXPECT_EQ(real->midiLog, (Log{"Close", "Open", "Play", "Close", "Close", "Open", "Play"}));
    EXPECT_EQ(real->players.size(), 3u);
}

TEST_F(AudioProxyTest, OpenChecksTheTuneAsTheRealPlayerWouldBeforeTheOutputIsThere)
{
    // Opening a pipe that has no writer for reading normally blocks, so a check that simply opened
    // the file would hang here.
    ASSERT_EQ(::mkfifo((folder / "Fifo.mid").c_str(), 0600), 0);
    // This file never ends, so reading it whole would not return; the link also hides the device
    // behind an ordinary .mid name.
    fs::create_symlink("/dev/zero", folder / "Zero.mid");
    writeFile(folder / "Text.mid", {'n', 'o', 't', 'e', 's'});
    struct Case {
        std::string device, file;
        bool opens;
    };
    // The good tune comes first and one player serves all cases without a close between them, so a
    // failed open must also forget the tune opened before it.
    const std::vector<Case> cases = {
        {"Sequencer", tune(), true},
        {"WaveAudio", tune(), false},
        {"Sequencer", (folder / "Missing.mid").string(), false},
        {"Sequencer", (folder / "Fifo.mid").string(), false},
        {"Sequencer", (folder / "Zero.mid").string(), false},
        {"Sequencer", (folder / "Text.mid").string(), false},
    };
    AudioProxy& sound = proxy();
    auto player = sound.createMidiPlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(player->open(c.device, c.file, {}), c.opens);
        EXPECT_EQ(player->play(), c.opens) << "a player that failed to open does not play";
    }
    EXPECT_EQ(loads, 0);
}

TEST_F(AudioProxyTest, AStartTheRealPlayerRefusesOnLoadIsReportedAsALateFailure)
{
    realFailing = {"Play"};
    AudioProxy& sound = proxy();
    auto player = sound.createMidiPlayer();
    int failures = 0;
    player->onStartFailed([&] { ++failures; });
    // Succeeds although the real player will refuse Play, because the answer is given before any
    // output exists.
    ASSERT_TRUE(start(*player));

    sound.load();
    EXPECT_EQ(failures, 0) << "told between two events, not inside the load";
    runPosted();
    EXPECT_EQ(failures, 1);

    // The handler was handed to the real player too.
    real->failStartLate(0);
    // The count rises without runPosted: this failure comes straight from the real player.
    EXPECT_EQ(failures, 2);

    // A report the rules have overtaken with another command is dropped.
    AudioProxy& again = proxy();
    auto overtaken = again.createMidiPlayer();
    overtaken->onStartFailed([&] { ++failures; });
    ASSERT_TRUE(start(*overtaken));
    again.load();
    // Comes between the load that queues the report and the run that delivers it, so the count has
    // to stay at 2.
    EXPECT_TRUE(overtaken->close());
    runPosted();
    EXPECT_EQ(failures, 2);
}

TEST_F(AudioProxyTest, WithoutARealOutputEverythingIsSilentButTunesAreStillChecked)
{
    AudioProxy& sound = proxy(false);
    auto player = sound.createMidiPlayer();
    sound.playSync("/prismvale/One1.wav");
    sound.playSync("/prismvale/One2.wav");
    EXPECT_EQ(loads, 1) << "a failed load is not tried again";
    EXPECT_TRUE(start(*player));
    EXPECT_FALSE(player->open("Sequencer", (folder / "Missing.mid").string(), {}));
    // Starting a tune without an output counts as a success, so no late failure is queued.
    EXPECT_TRUE(posted.empty());
}

TEST_F(AudioProxyTest, ATuneHeldBeforeTheRealOutputCameStaysHeldThereAndAHoldAfterwardsIsHandedOn)
{
    AudioProxy& sound = proxy();
    auto held = sound.createMidiPlayer();
    ASSERT_TRUE(start(*held));
    held->pause();
    // A hold that a new start let go of before the output came is not handed on.
    auto restarted = sound.createMidiPlayer();
    ASSERT_TRUE(start(*restarted));
    restarted->pause();
    ASSERT_TRUE(start(*restarted));

    sound.load();
    // The first four entries belong to held, the last three to restarted, which gets one start and
    // no Pause despite having been started twice.
    EXPECT_EQ(real->midiLog, (Log{"Close", "Open", "Play", "Pause", "Close", "Open", "Play"}));
    real->midiLog.clear();
    held->resume();
    held->pause();
    EXPECT_EQ(real->midiLog, (Log{"Resume", "Pause"}));
}

TEST_F(AudioProxyTest, AfterShutdownNothingLoadsOrPlays)
{
    AudioProxy& sound = proxy();
    auto player = sound.createMidiPlayer();
    ASSERT_TRUE(start(*player));
    sound.shutdown();
    sound.load();
    sound.playSync("/prismvale/One1.wav");
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(start(*player));

    // Shut down after loading: the real output is dropped with its players.
    AudioProxy& loaded = proxy();
    auto early = loaded.createMidiPlayer();
    loaded.load();
    loaded.shutdown();
    // This player existed before the load, so it must cope with its real counterpart being gone.
    EXPECT_TRUE(start(*early));
    loaded.playSync("/prismvale/One1.wav");
    // The first proxy never loaded, so the one load is the second proxy's, and the wave after
    // shutdown added none.
    EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace prismvale::media
