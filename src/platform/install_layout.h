// Where the game's files are: the data files it reads and the folder of its two high-score files.
#pragma once

#include <string>

namespace prismvale {

enum class LayoutKind {
    Portable, /* one program folder holds the program, its data files and the high-score files */
    System,   /* <prefix>/bin/prismvale reads <prefix>/share/prismvale; scores in the player's data folder */
};

struct Layout {
    LayoutKind kind = LayoutKind::Portable;
    std::string dataFolder;  /* pictures, sounds, music and help pages; no trailing separator */
    std::string scoreFolder; /* "highscore.dat" and "highscoreB.dat"; "" when no folder can be named */
};

/* What the layout is found from. */
struct LayoutInputs {
    std::string programFolder; /* folder of the running program, links resolved */
    std::string dataDir;       /* --data-dir, "" when not given */
    std::string xdgDataHome;   /* $XDG_DATA_HOME, "" when unset */
    std::string home;          /* the player's home folder, "" when unknown */
};

/* The layout of this run:
   - --data-dir DIR: DIR is the program folder, for data and scores alike;
   - the program folder holds the data files: portable, everything in that folder;
   - the program is <prefix>/bin/prismvale and <prefix>/share/prismvale exists, or it is
     <prefix>/games/prismvale and <prefix>/share/games/prismvale exists: system, with the scores in
     $XDG_DATA_HOME/prismvale (an absolute $XDG_DATA_HOME only), else in <home>/.local/share/prismvale;
   - otherwise portable in the program folder, so a missing data file is named where it was looked for. */
Layout findLayout(const LayoutInputs& inputs);

/* Folder of the running program, from /proc/self/exe; `fallback` (argv[0]) when that cannot be read. */
std::string runningProgramFolder(const std::string& fallback);

/* $HOME, else the home folder of the user's account; "" when neither is known. */
std::string homeFolder();

}  // namespace prismvale
