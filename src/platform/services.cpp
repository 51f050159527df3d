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

int randomColour(Random& random, int n)
{
    return static_cast<int>(random.next() * n) + 1;
}

}  // namespace prismvale
