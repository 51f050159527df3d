// The whole program's windows: the launcher, one game window at a time, switching and leaving.
#include "app/qt/program_shell.h"

#include "game/blocks/qt/blocks_window.h"
#include "game/ride/qt/ride_window.h"
#include "scores/qt/score_windows.h"
#include "scores/score_entry.h"
#include "game/ride/qt/options_dialog.h"
#include "app/qt/about_box.h"
#include "app/qt/game_layout.h"
#include "app/qt/game_menus.h"
#include "app/qt/launcher.h"
#include "platform/qt/qt_platform.h"
#include "app/window_layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmapCache>
#include <QTimer>

namespace prismvale::qt {

namespace {

/* Size of the pixmap cache of the style's drawings, in KiB. */
constexpr int PixmapCacheKiB = 1024;

/* Tells when the player closed a window: after its close step, once it is hidden. */
class CloseWatcher final : public QObject {
public:
    CloseWatcher(QWidget& window, std::function<void()> closed) : QObject(&window), closed_(std::move(closed))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            QPointer<QWidget> window = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, this, [this, window] {
                if (!window || !window->isVisible())
                    closed_();
            });
        }
        return false;
    }

private:
    std::function<void()> closed_;
};

void pressButton(QWidget& window, const char* name)
{
    if (auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name)))
        button->click();
}

/* The client area at its design size, the menu bar above it. */
void sizeForClient(QMainWindow& window, double clientWidth, double clientHeight)
{
    const int menu = window.menuBar()->sizeHint().height();
    window.resize(toPixels(clientWidth), toPixels(clientHeight) + menu);
}

}  // namespace

std::vector<std::string> boardPictures(Screen game)
{
    std::vector<std::string> pictures;
    if (game == Screen::VuzEzer) {
        pictures.emplace_back(ride::BackgroundFile);
        for (int code = 1; code <= 9; ++code)
            pictures.emplace_back(ride::pictureFile(code));
    } else {
        for (int code = 1; code <= 7; ++code)
            pictures.emplace_back(blocks::pictureFile(code));
    }
    return pictures;
}

void placeGameWindow(QWidget& window, double clientLeft, double clientTop)
{
    window.move(toPixels(clientLeft - 60), toPixels(clientTop - 630));
}

ProgramShell::ProgramShell(GameSettings& settings, QtPlatform& platform, std::function<void()> endProgram)
    : settings_(settings),
      platform_(platform),
      endProgram_(std::move(endProgram)),
      navigation_(settings, *this)
{
    if (!endProgram_)
        endProgram_ = [&platform] { platform.process.endProgram(); };
    // The style keeps the looks of the buttons it drew, keyed by their colours; each new window's
    // buttons have colours of their own, so at its default size (10 MiB) the cache would fill with
    // the looks of windows long closed. A window's own looks take a small part of this.
    QPixmapCache::setCacheLimit(PixmapCacheKiB);
}

ProgramShell::~ProgramShell()
{
    delete launcher_;
    delete game_;
}

void ProgramShell::start(StartWindow first)
{
    switch (first) {
    case StartWindow::Launcher:
        navigation_.start();
        break;
    case StartWindow::VuzEzer:
        navigation_.startGame(Screen::VuzEzer);
        break;
    case StartWindow::Blocks:
        navigation_.startGame(Screen::Blocks);
        break;
    }
}

void ProgramShell::showLauncher()
{
    auto* launcher = new Launcher;
    launcher_ = launcher;
    connect(launcher, &Launcher::gameChosen, this, [this](int index) { navigation_.Command1_Click(index); });
    connect(launcher, &Launcher::exitChosen, this, [this] { navigation_.Command2_Click(); });
    connect(launcher, &Launcher::aboutChosen, this, [launcher] { showAboutBox(launcher); });
    connect(launcher, &Launcher::closed, this, [this] { navigation_.launcherClosed(); });
    launcher->placeOnScreen();
    launcher->show();
}

void ProgramShell::closeLauncher()
{
    if (!launcher_)
        return;
    Launcher* launcher = launcher_;
    launcher_ = nullptr;
    launcher->close();
    launcher->deleteLater();
}

void ProgramShell::showGame(Screen game)
{
    // The board's pictures are decoded on another thread while the window is built.
    platform_.pictures.preload(boardPictures(game));
    QMainWindow* window = game == Screen::VuzEzer ? buildRideWindow() : buildBlocksWindow();
    if (!window) {
        endProgram();
        return;
    }
    game_ = window;
    watchClose(*window);
    window->show();
    window->activateWindow();
    emit gameShown(window);
}

void ProgramShell::closeGame(Screen)
{
    if (!game_)
        return;
    QMainWindow* window = game_;
    game_ = nullptr;
    // This close is the navigation's own: the player's close watcher must not hear of it.
    delete closeWatcher_;
    closeWatcher_ = nullptr;
    window->close();
    window->deleteLater();
}

void ProgramShell::endProgram()
{
    endProgram_();
}

void ProgramShell::watchClose(QMainWindow& window)
{
    closeWatcher_ = new CloseWatcher(window, [this] { navigation_.gameClosed(); });
}

QMainWindow* ProgramShell::buildRideWindow()
{
    auto* window = new ride::qt::RideWindow(settings_, platform_);
    QPointer<ride::qt::RideWindow> self = window;
    RideMenuCommands commands;
    commands.newGame = [self] {
        if (self)
            pressButton(*self, "Command1");
    };
    commands.switchToBlocks = [this] { navigation_.switchGame(); };
    commands.options = [this, self] {
        if (self)
            settings::qt::showOptionsDialog(settings_, *self);
    };
    commands.highscore = [this, self] {
        if (!self)
            return;
        scores::qt::QtScoreLists lists(self);
        scores::showScoreListFromMenu(platform_.services(), lists);
    };
    commands.help = [this] { openHelpPage(platform_.files, platform_.documents, RideHelpPage); };
    commands.about = [self] {
        if (self)
            showAboutBox(self);
    };
    commands.exit = [this] { navigation_.exitGame(); };
    buildRideMenu(*window->menuBar(), commands);
    sizeForClient(*window, RideClientWidth, RideClientHeight);
    placeGameWindow(*window, 60, 630);
    attachRideLayout(*window);
    return window;
}

QMainWindow* ProgramShell::buildBlocksWindow()
{
    auto* window = new blocks::qt::BlocksWindow(settings_, platform_);
    QPointer<blocks::qt::BlocksWindow> self = window;
    BlocksMenuCommands commands;
    commands.newGame = [self] {
        if (self)
            pressButton(*self, "Command1");
    };
    commands.switchToRide = [this] { navigation_.switchGame(); };
    commands.options = [self] {
        if (self)
            self->showOptionsPanel();
    };
    commands.help = [this] { openHelpPage(platform_.files, platform_.documents, BlocksHelpPage); };
    commands.about = [self] {
        if (self)
            showAboutBox(self);
    };
    commands.exit = [this] { navigation_.exitGame(); };
    buildBlocksMenu(*window->menuBar(), commands);
    sizeForClient(*window, BlocksClientWidth, BlocksClientHeight);
    placeGameWindow(*window, 405, 630);
    attachBlocksLayout(*window);
    return window;
}

}  // namespace prismvale::qt
