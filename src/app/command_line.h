// The program's command line: which window opens first, where the data files are, which language.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace prismvale {

inline constexpr std::string_view VersionText = "Prismvale 1.2";

/* The window the program opens first. */
enum class StartWindow {
    Launcher, /* the start-up launcher: the normal start */
    VuzEzer,  /* --vuz-ezer */
    Blocks,   /* --blocks */
};

struct CommandLine {
    StartWindow start = StartWindow::Launcher;
    bool help = false;    /* --help: print the usage and end */
    bool version = false; /* --version: print the version and end */
    std::string dataDir;  /* --data-dir DIR; "" when not given */
    std::string language; /* --lang CODE ("de", "fr_CA"): the language of the windows; "" for the desktop's */
};

struct ParsedCommandLine {
    std::optional<CommandLine> options; /* nothing when the arguments are wrong */
    std::string error;                   /* one line saying what is wrong, when they are */
};

/* Parses the arguments that follow the program name (toolkit options already taken out). */
ParsedCommandLine parseCommandLine(std::span<const std::string> arguments);

/* The text --help prints, ending with a newline. */
std::string usageText();

}  // namespace prismvale
