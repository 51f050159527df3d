// Which window opens which: the launcher, the two game windows, switching between them and leaving.
#pragma once

#include "platform/game_settings.h"
#include "platform/services.h"

#include <string_view>

namespace prismvale {

/* The top-level state of the program: the one window on screen, or none. */
enum class Screen { Starting, Launcher, VuzEzer, Blocks, Ended };

/* The windows the navigation opens and closes. */
class WindowHost {
public:
    virtual ~WindowHost() = default;
    /* Form3, shown normally. */
    virtual void showLauncher() = 0;
    /* Form3 closed and released for good. */
    virtual void closeLauncher() = 0;
    /* A fresh game window (VuzEzer or Blocks) whose load step starts a new game. */
    virtual void showGame(Screen game) = 0;
    /* The game window closes: its close step runs, then the window is released. */
    virtual void closeGame(Screen game) = 0;
    /* The program ends at once; the real host does not return. */
    virtual void endProgram() = 0;
};

/* The navigation of the whole program. Each handler does its steps in order; an event that does
   not belong to the current state (a second click on a launcher button that is going away, a
   menu command of a window already closed) is ignored. */
class Navigation {
public:
    Navigation(GameSettings& settings, WindowHost& host) : settings_(settings), host_(host) {}

    Screen screen() const { return screen_; }

    /* Program start: the launcher and its start-up step. */
    void start();
    /* Program start straight into a game window (VuzEzer or Blocks), skipping the launcher but not
       its settings. */
    void startGame(Screen game);
    /* Launcher buttons: Command1(0) "Vuz Ezer", Command1(1) "Blocks", Command2 "Exit". */
    void Command1_Click(int index);
    void Command2_Click();
    /* The launcher went away by other means (it has no close box): no window is left. A close
       that a step list above does itself is reported too, and ignored. */
    void launcherClosed();

    /* "Blocks" in Vuz Ezer's menu, "Vuz Ezer" in Blocks' menu. */
    void switchGame();
    /* "E&xit" / "&Exit" of the open game window. */
    void exitGame();
    /* The game window was closed by its frame; its close step has run. Ignored while a switch or
       "Exit" closes the window itself. */
    void gameClosed();

private:
    void openGame(Screen game);
    void end();

    GameSettings& settings_;
    WindowHost& host_;
    Screen screen_ = Screen::Starting;
    bool busy_ = false; /* a step list is under way */
};

/* The launcher's start-up step on the settings: Vuz Ezer's music and sound effects on. */
void launcherStartup(GameSettings& settings);

/* Help pages, opened from the program folder. */
inline constexpr std::string_view RideHelpPage = "prismval.htm";
inline constexpr std::string_view BlocksHelpPage = "prismvalb.htm";

/* Hands the page `name` of the program folder to the default viewer; the result is ignored. */
void openHelpPage(ProgramFiles& files, Documents& documents, std::string_view name);

/* The About box. */
inline constexpr std::string_view AboutCaption = "About Prismvale 1.2";
inline constexpr std::string_view AboutVersion = "1.2";
/* Four lines joined by CR LF, the first one empty, nothing after the last. */
inline constexpr std::string_view AboutText =
    "\r\nAlthough this software is tested throughly there still might be some bugs\r\n\r\n"
    "caused by using this software.";

}  // namespace prismvale
