// The menu bars of the two game windows, built from tables of entries with their commands.
#pragma once

#include <functional>
#include <vector>

class QMenuBar;

namespace prismvale::qt {

/* One menu entry: its design name, caption ("&" before the access key, "-" a separator) and
   command. An entry with children opens them and has no command of its own. */
struct MenuEntry {
    const char* name;
    const char* caption;
    std::function<void()> command;
    std::vector<MenuEntry> children = {};
};

/* Fills `bar` with `entries` in order, each caption translated in `context` (the window's design
   name). Entries on the bar itself without children run their command at once when chosen. No
   entry is disabled or checkable. */
void buildMenuBar(QMenuBar& bar, const std::vector<MenuEntry>& entries, const char* context);

struct RideMenuCommands {
    std::function<void()> newGame, switchToBlocks, options, highscore, help, about, exit;
};
struct BlocksMenuCommands {
    std::function<void()> newGame, switchToRide, options, help, about, exit;
};

/* Vuz Ezer's menu bar: "New &Game" (Vuz Ezer, Blocks), "&Options", "H&ighscore", "&Help" (Ho&w,
   -, &About), "E&xit". Ctrl+N starts a new game of Vuz Ezer, F1 opens the help page, Ctrl+Q exits. */
void buildRideMenu(QMenuBar& bar, const RideMenuCommands& commands);
/* Blocks' menu bar: "&New Game" (Blocks, Vuz Ezer), "Options", "&Help" (How?, -, &About), "&Exit".
   Ctrl+N starts a new game of Blocks, F1 opens the help page, Ctrl+Q exits. */
void buildBlocksMenu(QMenuBar& bar, const BlocksMenuCommands& commands);

}  // namespace prismvale::qt
