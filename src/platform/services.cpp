// Helpers shared by every implementation of the platform services.
#include "platform/services.h"

namespace prismvale {

std::string dataPath(std::string_view folder, std::string_view name)
{
    if (!name.empty() && (name.front() == '\\' || name.front() == '/'))
        name.remove_prefix(1);
    std::string path(folder);
    path += '/';
    path += name;
    return path;
}

FileResult ProgramFiles::updateBinary(std::string_view name, const BytesWanted& wanted, const BytesChange& change)
{
    // Files that only one copy of the game can reach need no lock.
    std::vector<std::uint8_t> bytes;
    if (FileResult read = readBinary(name, wanted, bytes); !read.ok())
        return read;
    const std::optional<std::vector<std::uint8_t>> changed = change(bytes);
    return changed ? writeBinary(name, *changed) : FileResult{};
}

int randomColour(Random& random, int n)
{
    return static_cast<int>(random.next() * n) + 1;
}

}  // namespace prismvale
