// Binary files of the program folder on disk.
#include "shell/disk_files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace prismvale {

namespace {

std::string lastError()
{
    return errno != 0 ? std::string(std::strerror(errno)) : std::string("input/output error");
}

/* Opens the file for reading and writing, creating it empty when it is missing, never truncating. */
std::string openReadWrite(const std::string& path, std::fstream& file)
{
    errno = 0;
    file.open(path, std::ios::in | std::ios::out | std::ios::binary);
    if (file.is_open())
        return {};
    {
        errno = 0;
        std::ofstream create(path, std::ios::out | std::ios::binary | std::ios::app);
        if (!create.is_open())
            return lastError();
    }
    errno = 0;
    file.open(path, std::ios::in | std::ios::out | std::ios::binary);
    return file.is_open() ? std::string() : lastError();
}

}  // namespace

std::string DiskFiles::readBinary(std::string_view name, std::vector<std::uint8_t>& bytes)
{
    std::fstream file;
    if (std::string error = openReadWrite(dataPath(folder_, name), file); !error.empty())
        return error;
    errno = 0;
    std::vector<std::uint8_t> content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        return lastError();
    bytes = std::move(content);
    return {};
}

std::string DiskFiles::writeBinary(std::string_view name, std::span<const std::uint8_t> bytes)
{
    std::fstream file;
    if (std::string error = openReadWrite(dataPath(folder_, name), file); !error.empty())
        return error;
    errno = 0;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.flush();
    if (!file.good())
        return lastError();
    file.close();
    if (file.fail())
        return lastError();
    return {};
}

}  // namespace prismvale
