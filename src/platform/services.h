// The platform services: the small interfaces through which the rules reach windows, sound and files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace prismvale {

/* A colour as red, green and blue components 0..255. */
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

/* Handle of a decoded picture kept by the picture service; 0 means no picture. */
using PictureId = int;
inline constexpr PictureId NoPicture = 0;

/* What a picture control (a cell view, a selector) shows. The rules keep one per control and the
   window paints from them. */
struct View {
    bool visible = false;
    PictureId picture = NoPicture;
    friend bool operator==(const View&, const View&) = default;
};

/* Wanted state of a window timer; the window keeps the real timer in step with it. */
struct TimerState {
    int interval = 0; /* milliseconds */
    bool enabled = false;
    unsigned starts = 0; /* counts the starts of a stopped timer: each one restarts the countdown */

    /* Enables the timer; a stopped one starts its countdown afresh, a running one runs on. */
    void start()
    {
        if (!enabled)
            ++starts;
        enabled = true;
    }
    void stop() { enabled = false; }
};

/* Pictures read from the data folder and kept decoded. */
class Pictures {
public:
    virtual ~Pictures() = default;
    /* Id of the picture in file `name`, or NoPicture when the file is missing or unreadable.
       A file that was read before is not decoded again, but its presence is checked anew. */
    virtual PictureId load(std::string_view name) = 0;
};

/* How a read or write of a program file ended. */
enum class FileFailure {
    None,
    CannotRead,   /* missing rights, a folder, a FIFO, a device, an input/output error */
    CannotWrite,  /* the file is there, but may not be written */
    CannotCreate, /* the file is missing, and the folder takes no new file */
};

struct FileResult {
    FileFailure failure = FileFailure::None;
    std::string reason; /* in words; "" on success */
    bool ok() const { return failure == FileFailure::None; }
    friend bool operator==(const FileResult&, const FileResult&) = default;
};

/* How many bytes from the start of a file a reader needs, judged from the bytes read so far; the
   file is read in steps until it has them or ends. The answers must stay bounded (a file format
   has a longest form), so no file is read without end. */
using BytesWanted = std::function<std::size_t(std::span<const std::uint8_t> start)>;

/* What an update makes of the first bytes of a file: the bytes to write from its first byte, or
   nothing to leave the file as it is. */
using BytesChange = std::function<std::optional<std::vector<std::uint8_t>>(std::span<const std::uint8_t> start)>;

/* The game's files: the data files it reads, and the binary high-score files it reads and writes.
   In a portable program folder both are that folder; in a system install the data files are shared
   and read-only, and the high-score files live in the player's own data folder. Only regular files
   are read or written, and never in a way that could wait: a FIFO, a device or a folder in a
   file's place cannot be read. */
class ProgramFiles {
public:
    virtual ~ProgramFiles() = default;
    /* Full path of the folder of the pictures, sounds, music and help pages, without a trailing separator. */
    virtual std::string dataFolder() const = 0;
    /* Full path of the folder of the high-score files, without a trailing separator. */
    virtual std::string scoreFolder() const = 0;
    /* Opens the high-score file for reading and writing, creating it empty when it is missing, and
       reads from its start only as many bytes as `wanted` asks for into `bytes`. A file that can
       be read but not written fails with CannotWrite after its bytes were read; on every other
       failure `bytes` is left as it was. */
    virtual FileResult readBinary(std::string_view name, const BytesWanted& wanted, std::vector<std::uint8_t>& bytes) = 0;
    /* Writes `bytes` from the first byte of the file, creating it when missing; the file is never
       shortened. A write that fails part of the way leaves the file as it was. */
    virtual FileResult writeBinary(std::string_view name, std::span<const std::uint8_t> bytes) = 0;
    /* Reads the file as readBinary does, then writes what `change` makes of those bytes as
       writeBinary does, with no other copy of the game changing the file between the read and the
       write. Never waits for long: a file another copy keeps busy fails with CannotWrite. A file
       that may be read but not written fails before `change` runs. */
    virtual FileResult updateBinary(std::string_view name, const BytesWanted& wanted, const BytesChange& change);
};

/* Path of a data file: the folder, then the name; a leading backslash or slash of the name stands
   for the separator. */
std::string dataPath(std::string_view folder, std::string_view name);

/* Wave playback. */
class WavePlayer {
public:
    virtual ~WavePlayer() = default;
    /* Plays the wave file at `path` and returns when it has ended. A file that cannot be played
       gives the program's default alert sound instead. Never fails. */
    virtual void playSync(const std::string& path) = 0;
};

/* The three on/off options of a MIDI player. */
struct MidiOptions {
    bool notify = false;
    bool wait = false;
    bool shareable = false;
};

/* A game window's MIDI player. Every command returns true on success. */
class MidiPlayer {
public:
    virtual ~MidiPlayer() = default;
    /* "Close": stops and closes what is open; closing a closed player succeeds. */
    virtual bool close() = 0;
    /* "Open" of `fileName` on the device of type `deviceType` ("Sequencer"). */
    virtual bool open(const std::string& deviceType, const std::string& fileName, MidiOptions options) = 0;
    /* "Play": starts the opened tune from its beginning and returns at once; no notice comes at its end. */
    virtual bool play() = 0;
    /* Holds the playing tune where it is, silent, until `resume` goes on with it; "Close" lets go
       of the hold. A player with nothing playing ignores both. */
    virtual void pause() {}
    virtual void resume() {}
    /* `handler` runs on the user-interface thread as soon as a tune that "Play" accepted turns out
       not to start after all (it cannot be loaded, or the synthesiser cannot sound it), unless
       another command was sent to this player since. A player that knows every failure by the time
       "Play" returns never calls it. */
    virtual void onStartFailed(std::function<void()> handler) { (void)handler; }
};

/* Sound output of the program: wave effects, and one MIDI player per game window. */
class Audio : public WavePlayer {
public:
    virtual std::unique_ptr<MidiPlayer> createMidiPlayer() = 0;
};

/* Modal boxes. Each call returns when the player has answered. */
class Dialogs {
public:
    virtual ~Dialogs() = default;
    /* Yes/No message box with no icon; true for Yes. */
    virtual bool askYesNo(const std::string& text, const std::string& title) = 0;
    /* Message box with an OK button. */
    virtual void message(const std::string& text, const std::string& title) = 0;
    /* One-line input box with no default text; "" when cancelled. */
    virtual std::string inputBox(const std::string& prompt, const std::string& title) = 0;
    /* Colour picker opened on `current`; returns the chosen colour, or `current` when cancelled. */
    virtual Rgb pickColour(Rgb current) = 0;
};

/* Mouse cursor of a control: the default arrow, or a cursor made from an icon file of the
   data folder. */
struct Cursor {
    std::string iconFile; /* "" for the default cursor */
    friend bool operator==(const Cursor&, const Cursor&) = default;
};

/* Random numbers. */
class Random {
public:
    virtual ~Random() = default;
    /* Reseeds the generator from the clock. */
    virtual void reseed() = 0;
    /* Next number, uniform in [0, 1). */
    virtual double next() = 0;
};

/* A random colour of n: the whole part of r x n, plus 1. */
int randomColour(Random& random, int n);

/* Documents opened in the user's default viewer. */
class Documents {
public:
    virtual ~Documents() = default;
    /* Opens the file at `path` and returns at once; failures are ignored. */
    virtual void open(const std::string& path) = 0;
};

/* The process itself. */
class Process {
public:
    virtual ~Process() = default;
    /* Ends the program at once: no further window events and no more rules run. */
    [[noreturn]] virtual void endProgram() = 0;
    /* Reports an error the rules do not handle in a message box, then ends the program with a
       non-zero status. */
    [[noreturn]] virtual void fatalError(const std::string& message) = 0;
};

/* The services handed to a game window and its rules. */
struct Services {
    Pictures& pictures;
    ProgramFiles& files;
    Audio& audio;
    Dialogs& dialogs;
    Random& random;
    Documents& documents;
    Process& process;
};

}  // namespace prismvale
