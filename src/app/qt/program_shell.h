// The whole program's windows: the launcher, one game window at a time, switching and leaving.
#pragma once

#include "platform/game_settings.h"
#include "app/command_line.h"
#include "app/navigation.h"
#include "app/qt/launcher.h"

#include <QMainWindow>
#include <QObject>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

namespace prismvale::qt {

class QtPlatform;

/* Builds each window when the navigation opens it, adds its menu bar and resize step, and
   releases it when it closes. Only one game window exists at a time; a switch runs no nested
   event loop, so any number of switches keeps the same resources. */
class ProgramShell final : public QObject, private WindowHost {
    Q_OBJECT
public:
    /* `endProgram` ends the process at once; by default the platform's. */
    ProgramShell(GameSettings& settings, QtPlatform& platform, std::function<void()> endProgram = {});
    ~ProgramShell() override;

    /* Opens the first window: the launcher, or a game window straight away. */
    void start(StartWindow first);

    Screen screen() const { return navigation_.screen(); }
    Launcher* launcher() const { return launcher_; }
    /* The open game window, or null. */
    QMainWindow* gameWindow() const { return game_; }

signals:
    /* A game window has been built, given its menus and shown. */
    void gameShown(QMainWindow* window);

private:
    void showLauncher() override;
    void closeLauncher() override;
    void showGame(Screen game) override;
    void closeGame(Screen game) override;
    void endProgram() override;

    QMainWindow* buildRideWindow();
    QMainWindow* buildBlocksWindow();
    /* Calls the navigation when the player closes the game window by its frame. */
    void watchClose(QMainWindow& window);

    GameSettings& settings_;
    QtPlatform& platform_;
    std::function<void()> endProgram_;
    Navigation navigation_;
    QPointer<Launcher> launcher_;
    QPointer<QMainWindow> game_;
    QObject* closeWatcher_ = nullptr;
};

/* Places a game window so that it sits where its design puts it: the design's client point minus
   the design frame (60 twips of border, 630 of title bar and menu bar). */
void placeGameWindow(QWidget& window, double clientLeft, double clientTop);

/* The picture files of a game's board, which are read ahead while its window is built. */
std::vector<std::string> boardPictures(Screen game);

}  // namespace prismvale::qt
