// Hand-written fakes of the platform services: scripted answers, recorded calls, no clock, no device.
#pragma once

#include "scores/score_entry.h"
#include "platform/services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace prismvale::testing {

/* Thrown by FakeProcess so a test sees where the program would have stopped. */
struct ProgramEnded {
    int status = 0;
    std::string message;
};

class FakeProcess final : public Process {
public:
    [[noreturn]] void endProgram() override { throw ProgramEnded{0, {}}; }
    [[noreturn]] void fatalError(const std::string& message) override { throw ProgramEnded{1, message}; }
};

/* Every picture file is readable unless named in `missing`; ids follow the order of first load. */
class FakePictures final : public Pictures {
public:
    PictureId load(std::string_view name) override
    {
        loads.emplace_back(name);
        if (missing.contains(std::string(name)))
            return NoPicture;
        auto [it, added] = ids.try_emplace(std::string(name), static_cast<PictureId>(ids.size() + 1));
        return it->second;
    }
    PictureId idOf(const std::string& name) const { return ids.at(name); }

    std::set<std::string> missing;
    std::vector<std::string> loads;
    std::map<std::string, PictureId> ids;
};

/* High-score files held in memory. Files named in `unreadable` cannot be read, those in `readOnly`
   read but cannot be written, those in `uncreatable` are missing in a folder that takes no new
   file, and writes to those in `unwritable` fail (a full disk); each with the reason
   "Permission denied". A read in `outOfMemory` throws std::bad_alloc. `reads` counts the reads
   of each file. The two folders differ, as in a system install, so a file looked for in the
   wrong one shows. */
class FakeFiles final : public ProgramFiles {
public:
    std::string dataFolder() const override { return "/prismvale"; }
    std::string scoreFolder() const override { return "/home/player/.local/share/prismvale"; }
    FileResult readBinary(std::string_view name, const BytesWanted& wanted, std::vector<std::uint8_t>& bytes) override
    {
        const std::string key(name);
        ++reads[key];
        if (outOfMemory.contains(key))
            throw std::bad_alloc();
        if (unreadable.contains(key))
            return {FileFailure::CannotRead, "Permission denied"};
        if (uncreatable.contains(key))
            return {FileFailure::CannotCreate, "Permission denied"};
        const auto& file = files[key];
        std::size_t need = wanted({});
        while (need < file.size()) {
            const std::size_t more = wanted(std::span(file.data(), need));
            if (more <= need)
                break;
            need = more;
        }
        bytes.assign(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(std::min(need, file.size())));
        if (readOnly.contains(key))
            return {FileFailure::CannotWrite, "Permission denied"};
        return {};
    }
    FileResult writeBinary(std::string_view name, std::span<const std::uint8_t> bytes) override
    {
        const std::string key(name);
        if (unwritable.contains(key) || readOnly.contains(key))
            return {FileFailure::CannotWrite, "Permission denied"};
        if (uncreatable.contains(key))
            return {FileFailure::CannotCreate, "Permission denied"};
        auto& file = files[key];
        if (file.size() < bytes.size())
            file.resize(bytes.size());
        std::copy(bytes.begin(), bytes.end(), file.begin());
        return {};
    }

    std::map<std::string, std::vector<std::uint8_t>> files;
    std::set<std::string> unreadable;
    std::set<std::string> readOnly;
    std::set<std::string> uncreatable;
    std::set<std::string> unwritable;
    std::set<std::string> outOfMemory;
    std::map<std::string, int> reads;
};

/* MIDI player that records its commands; `failing` names commands that fail ("Close", "Open", "Play"). */
class FakeMidiPlayer final : public MidiPlayer {
public:
    explicit FakeMidiPlayer(std::vector<std::string>& log, const std::set<std::string>& failing)
        : log_(log), failing_(failing)
    {
    }
    bool close() override { return record("Close"); }
    bool open(const std::string& deviceType, const std::string& fileName, MidiOptions options) override
    {
        lastDevice = deviceType;
        lastFile = fileName;
        lastOptions = options;
        return record("Open");
    }
    bool play() override { return record("Play"); }
    void pause() override { record("Pause"); }
    void resume() override { record("Resume"); }
    void onStartFailed(std::function<void()> handler) override { startFailed = std::move(handler); }

    std::string lastDevice;
    std::string lastFile;
    MidiOptions lastOptions{true, true, true};
    std::function<void()> startFailed; /* what the owner asked to run when a start fails late */

private:
    bool record(const std::string& command)
    {
        log_.push_back(command);
        return !failing_.contains(command);
    }
    std::vector<std::string>& log_;
    const std::set<std::string>& failing_;
};

/* Records the wave files played (in order) and every MIDI command of every player. */
class FakeAudio final : public Audio {
public:
    void playSync(const std::string& path) override { sounds.push_back(path); }
    std::unique_ptr<MidiPlayer> createMidiPlayer() override
    {
        auto player = std::make_unique<FakeMidiPlayer>(midiLog, failingCommands);
        players.push_back(player.get());
        return player;
    }
    /* Reports a late failure of the last start of player `index` (in the order created), as the
       real player does on the user-interface thread. */
    void failStartLate(std::size_t index = 0)
    {
        if (!players.at(index)->startFailed)
            throw std::logic_error("nobody listens for late music failures");
        players.at(index)->startFailed();
    }

    std::vector<std::string> sounds;
    std::vector<std::string> midiLog;
    std::set<std::string> failingCommands;
    std::vector<FakeMidiPlayer*> players; /* every player made, in order; owned by their windows */
};

/* Thrown by FakeDialogs at a box no answer was scripted for. It is no std::exception, so no guard
   of the rules swallows it, and the test has already failed before it is thrown: catching it
   anywhere cannot hide the box. */
struct UnexpectedBox {
    std::string text;
};

/* Answers boxes from scripts; records what was asked. An unscripted question fails the test. */
class FakeDialogs final : public Dialogs {
public:
    struct Asked {
        std::string kind, text, title;
    };
    bool askYesNo(const std::string& text, const std::string& title) override
    {
        asked.push_back({"yesno", text, title});
        if (yesNoAnswers.empty())
            unexpected("Yes/No box: " + text);
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
    void message(const std::string& text, const std::string& title) override
    {
        asked.push_back({"message", text, title});
    }
    std::string inputBox(const std::string& prompt, const std::string& title) override
    {
        asked.push_back({"input", prompt, title});
        if (inputAnswers.empty())
            unexpected("input box: " + prompt);
        std::string answer = inputAnswers.front();
        inputAnswers.pop_front();
        return answer;
    }
    Rgb pickColour(Rgb current) override
    {
        asked.push_back({"colour", {}, {}});
        return colourAnswer.value_or(current);
    }

    std::deque<bool> yesNoAnswers;
    std::deque<std::string> inputAnswers;
    std::optional<Rgb> colourAnswer;
    std::vector<Asked> asked;

private:
    [[noreturn]] static void unexpected(const std::string& box)
    {
        ADD_FAILURE() << "unexpected " << box;
        throw UnexpectedBox{box};
    }
};

/* Draws the scripted numbers in order, then repeats the last one; counts reseeds. */
class ScriptedRandom final : public Random {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<double> numbers) : numbers(std::move(numbers)) {}
    void reseed() override { ++reseeds; }
    double next() override
    {
        if (numbers.empty())
            return 0.0;
        const double r = numbers[std::min(position, numbers.size() - 1)];
        ++position;
        return r;
    }

    std::vector<double> numbers;
    std::size_t position = 0;
    int reseeds = 0;
};

class FakeDocuments final : public Documents {
public:
    void open(const std::string& path) override { opened.push_back(path); }
    std::vector<std::string> opened;
};

/* The two high-score list windows: records what each showed and how many boxes were asked while it
   was open, then closes it at once (ScFrmb by its "CLOSE" button unless `closeScFrmbByFrame`). */
class FakeScoreLists final : public scores::ScoreLists {
public:
    explicit FakeScoreLists(const FakeDialogs& dialogs) : dialogs_(dialogs) {}

    struct Shown {
        std::string window; /* "Scoreform" or "ScFrmb" */
        scores::ListLines lines;
        std::size_t boxesWhileOpen = 0;
    };
    void showScoreform(const scores::ListLines& lines, const std::function<void()>& closing) override
    {
        shown.push_back({"Scoreform", lines, 0});
        const std::size_t before = dialogs_.asked.size();
        closing();
        shown.back().boxesWhileOpen = dialogs_.asked.size() - before;
    }
    void showScFrmb(const scores::ListLines& lines, const std::function<void()>& closedByButton) override
    {
        shown.push_back({"ScFrmb", lines, 0});
        if (!closeScFrmbByFrame)
            closedByButton();
    }

    std::vector<Shown> shown;
    bool closeScFrmbByFrame = false;

private:
    const FakeDialogs& dialogs_;
};

/* One of every fake, wired into a Services bundle. */
struct FakeServices {
    FakePictures pictures;
    FakeFiles files;
    FakeAudio audio;
    FakeDialogs dialogs;
    ScriptedRandom random;
    FakeDocuments documents;
    FakeProcess process;

    Services services() { return {pictures, files, audio, dialogs, random, documents, process}; }
};

}  // namespace prismvale::testing
