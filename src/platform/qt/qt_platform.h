// The real platform services of the program, built once by main and shared by every window.
#pragma once

#include "platform/clock_random.h"
#include "platform/disk_files.h"
#include "platform/install_layout.h"
#include "platform/qt/document_view.h"
#include "platform/services.h"

#include <QDateTime>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QWidget;

namespace prismvale::qt {

/* Pictures decoded once and kept; each load checks that the file is still there and unchanged.
   On a screen of device pixel ratio above 1, a picture's @2x companion ("Red@2x.bmp" beside
   "Red.bmp") is read with it and drawn in its place. */
class QtPictures final : public Pictures {
public:
    explicit QtPictures(std::string folder) : folder_(std::move(folder)) {}

    PictureId load(std::string_view name) override;
    /* Starts reading and decoding those of the pictures `names` that are not kept yet on a thread
       of their own, so a window being built meanwhile waits less for them: a load of each takes the
       result if the file is still as it was read, and reads it anew otherwise. */
    void preload(std::vector<std::string> names);
    /* The decoded picture of `id` for the application's screens; a null pixmap for NoPicture. */
    const QPixmap& pixmap(PictureId id) const;
    /* The decoded picture of `id` for a paint device of `ratio` device pixels to the pixel: the
       @2x companion above 1 when there is one, else the picture itself. */
    const QPixmap& pixmap(PictureId id, qreal ratio) const;

private:
    struct Entry {
        QDateTime modified;
        qint64 size = 0;
        QPixmap pixmap;
        QPixmap pixmap2x; /* null when there is no companion */
    };
    /* A picture as read and decoded: the file's time and size when read, its image (null when it
       cannot be shown). */
    struct Decoded {
        QDateTime modified;
        qint64 size = -1;
        QImage image;
    };
    /* Reads and decodes the picture file at `path`. */
    static Decoded decode(const QString& path);

    std::string folder_;
    std::unordered_map<std::string, std::shared_future<std::vector<Decoded>>> preloaded_; /* name: all of its batch */
    std::unordered_map<std::string, std::size_t> preloadedAt_;                            /* name: its place in the batch */
    std::vector<Entry> entries_; /* entry of id n at n - 1 */
    std::unordered_map<std::string, PictureId> ids_;
    QPixmap none_;
};

class QtDialogs final : public Dialogs {
public:
    bool askYesNo(const std::string& text, const std::string& title) override;
    void message(const std::string& text, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title) override;
    Rgb pickColour(Rgb current) override;
};

/* Opens an ordinary file with the desktop's default viewer, in a process of its own; where there is
   none, or it fails, in the game's own page view. */
class QtDocuments final : public Documents {
public:
    void open(const std::string& path) override;
    DocumentOpener& opener() { return opener_; }

private:
    DocumentOpener opener_;
};

/* Ends the process at once, after the registered clean-ups (the sound device). */
class QtProcess final : public Process {
public:
    [[noreturn]] void endProgram() override;
    [[noreturn]] void fatalError(const std::string& message) override;
    void addCleanup(std::function<void()> cleanup) { cleanups_.push_back(std::move(cleanup)); }

private:
    [[noreturn]] void exitNow(int status);
    std::vector<std::function<void()>> cleanups_;
    bool failing_ = false; /* a fatal error is being reported */
};

/* Every real service, for the program folder `folder` or the folders of `layout`. */
class QtPlatform {
public:
    explicit QtPlatform(const std::string& folder, std::unique_ptr<Audio> audio);
    QtPlatform(const Layout& layout, std::unique_ptr<Audio> audio);
    ~QtPlatform();

    Services services();

    QtPictures pictures;
    DiskFiles files;
    std::unique_ptr<Audio> audio;
    QtDialogs dialogs;
    ClockRandom random;
    QtDocuments documents;
    QtProcess process;
};

/* Services of a window: the blocking ones (a wave, a box) first bring the window's screen up to date. */
class ScreenFirst final : public Audio, public Dialogs {
public:
    ScreenFirst(Audio& audio, Dialogs& dialogs, std::function<void()> bringScreenUpToDate)
        : audio_(audio), dialogs_(dialogs), update_(std::move(bringScreenUpToDate))
    {
    }

    void playSync(const std::string& path) override;
    std::unique_ptr<MidiPlayer> createMidiPlayer() override { return audio_.createMidiPlayer(); }
    bool askYesNo(const std::string& text, const std::string& title) override;
    void message(const std::string& text, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title) override;
    Rgb pickColour(Rgb current) override;

private:
    Audio& audio_;
    Dialogs& dialogs_;
    std::function<void()> update_;
};

/* A picture built into the windows (":/window/undo.png"), with its @2x companion when a screen
   has a device pixel ratio above 1. */
QPixmap windowPicture(const QString& resource);

/* The program icon that every window but the Options dialog carries. */
inline QIcon programIcon()
{
    return QIcon(QStringLiteral(":/window/program_icon.png"));
}

/* The @2x companion of a picture file or resource: "Red.bmp" gives "Red@2x.bmp". */
QString companionName(const QString& name);

/* Runs one handler of a window's rules, counted in `running` while it runs (nested handlers
   included). An error the rules do not handle is reported in the fatal-error box and ends the
   program, so no exception crosses the event loop. */
template <typename Handler>
void runRules(int& running, Process& process, Handler& handler)
{
    struct Running {
        int& count;
        explicit Running(int& c) : count(++c) {}
        ~Running() { --count; }
    } counted(running);
    try {
        handler();
    } catch (const std::exception& error) {
        process.fatalError(std::string("Unexpected error: ") + error.what());
    }
}

/* A Qt colour from red, green and blue. */
QColor toQColor(Rgb rgb);

/* Pixels of a length in twips (15 twips a pixel). */
constexpr int px(double twips)
{
    return static_cast<int>(twips / 15.0 + (twips >= 0 ? 0.5 : -0.5));
}

}  // namespace prismvale::qt
