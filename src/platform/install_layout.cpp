// Where the game's files are: the data files it reads and the folder of its two high-score files.
#include "platform/install_layout.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>
#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace prismvale {

namespace {

/* Files that only a program folder of the game holds beside the program. */
constexpr std::array<std::string_view, 3> DataMarkers = {"White.bmp", "Backgr.gif", "prismval.htm"};

/* Absolute, with "." and ".." taken out and no trailing separator (except for "/" itself). */
std::string cleanFolder(const std::string& folder)
{
    std::error_code ignored;
    fs::path path = fs::path(folder).is_absolute() ? fs::path(folder) : fs::absolute(folder, ignored);
    std::string text = path.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

bool holdsData(const fs::path& folder)
{
    std::error_code ignored;
    for (std::string_view marker : DataMarkers) {
        if (fs::exists(folder / marker, ignored))
            return true;
    }
    return false;
}

Layout portable(const std::string& folder)
{
    const std::string clean = cleanFolder(folder);
    return {LayoutKind::Portable, clean, clean};
}

std::string playerDataFolder(const LayoutInputs& inputs)
{
    // A relative $XDG_DATA_HOME is invalid and ignored, as the XDG base directory rules say.
    if (!inputs.xdgDataHome.empty() && inputs.xdgDataHome.front() == '/')
        return cleanFolder(inputs.xdgDataHome + "/prismvale");
    if (!inputs.home.empty() && inputs.home.front() == '/')
        return cleanFolder(inputs.home + "/.local/share/prismvale");
    return {};
}

}  // namespace

Layout findLayout(const LayoutInputs& inputs)
{
    if (!inputs.dataDir.empty())
        return portable(inputs.dataDir);
    const fs::path program(cleanFolder(inputs.programFolder));
    if (holdsData(program))
        return portable(program.string());
    // Debian keeps games in <prefix>/games with their data in <prefix>/share/games.
    const fs::path prefix = program.parent_path();
    fs::path share;
    if (program.filename() == "bin")
        share = prefix / "share" / "prismvale";
    else if (program.filename() == "games")
        share = prefix / "share" / "games" / "prismvale";
    std::error_code ignored;
    if (!share.empty() && fs::is_directory(share, ignored))
        return {LayoutKind::System, cleanFolder(share.string()), playerDataFolder(inputs)};
    return portable(program.string());
}

std::string runningProgramFolder(const std::string& fallback)
{
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error && program.is_absolute())
        return program.parent_path().string();
    const fs::path given(fallback);
    return given.has_parent_path() ? given.parent_path().string() : std::string(".");
}

std::string homeFolder()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr
        && found->pw_dir != nullptr)
        return found->pw_dir;
    return {};
}

}  // namespace prismvale
